#pragma once

#include <filesystem>
#include <optional>

#include "game/content/GameConfig.h"
#include "game/content/GameOutside.h"
#include "game/content/GameSceneBuilder.h"
#include "game/content/JsonReader.h"
#include "game/content/ScriptedWorld.h"

namespace engine {
class Runtime;
}

namespace game {

// The one place that registers the game's two scenes with the runtime: the start-up scene
// (build index 0) and the game scene (build index 1). `play` (window, desktop back ends) and
// `session` (headless, scripted back ends) both come through here, so the same code runs in
// both; the caller then loads scene 0. Content faults (a bad layout file) come back as the
// error and nothing is registered.
class GameBoot {
public:
    // Desktop back ends (libcurl, the system's reachability, forced off by `offline`, the browser).
    static std::optional<GameOutside> Desktop(engine::Runtime& runtime, const GameConfig& config, bool offline,
                                              const GameSceneSettings& scene, DataError& error);
    // Scripted back ends from a session's world; the session installs the reachability.
    static std::optional<GameOutside> Scripted(engine::Runtime& runtime, GameConfig config, const ScriptedWorld& world,
                                               const GameSceneSettings& scene, DataError& error);
    // The scenes alone, over services already made.
    static bool Register(engine::Runtime& runtime, const GameConfig& config, const GameOutside& outside,
                         const GameSceneSettings& scene, DataError& error);
};

}  // namespace game
