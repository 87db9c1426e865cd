#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One row of the leaderboard window: a nick, a result, an icon drawn from a few, and the
// player's own row in its own colour.
class LeaderboardElement : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _playerNick;
    engine::Ref<engine::Text> _playerResult;
    engine::Ref<engine::Image> _playerIcon;
    engine::Color _playerColor;
    std::vector<engine::Sprite> _icons;

    void Initialize(const std::string& nick, int playerResult, bool isPlayer);
};

}  // namespace game
