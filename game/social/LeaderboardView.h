#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Gamestopper;
class LeaderboardElement;

// The leaderboard window. No service fills it: it only opens and closes, and the game is paused
// while it is active.
class LeaderboardView : public engine::Behaviour {
public:
    engine::Ref<Gamestopper> _gameStopper;
    engine::Ref<engine::GameObject> _parentObject;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<LeaderboardElement> _leaderboardElement;  // the row template; no operation makes rows
    std::vector<engine::Ref<LeaderboardElement>> _spawnedElements;

    void Open();
    void Close();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
