#pragma once

#include <optional>
#include <string>

#include "game/content/GameConfig.h"
#include "game/scenes/GameSceneBuilder.h"

namespace app {

// What `play` and `session` both need before the game starts: the configuration (the shipped
// one with --config on top) and the game scene's settings with the level index to play. A
// configuration or level index that cannot be used is thrown as a UsageError naming the file
// and the place (exit 2).
class GameLaunch {
public:
    static game::GameConfig Config(const std::optional<std::string>& overridePath);
    // `levels`: an index of one's own; none: the shipped one.
    static game::GameSceneSettings SceneSettings(const game::GameConfig& config, const std::optional<std::string>& levels);
    static std::string ShippedIndex();
};

}  // namespace app
