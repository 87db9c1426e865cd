#pragma once

#include <filesystem>
#include <optional>

#include "game/content/GameConfig.h"
#include "game/scenes/GameOutside.h"
#include "game/scenes/GameSceneBuilder.h"
#include "game/content/JsonReader.h"
#include "game/content/ScriptedWorld.h"

namespace engine {
class Runtime;
}

namespace game {

// The one place that registers the game's two scenes with the runtime: the start-up scene
// (build index 0) and the game scene (build index 1). `play` (window, live back ends) and
// `session` (headless, scripted back ends) both come through here, so the same code runs in
// both; the caller then loads scene 0. It also gives the runtime the game's screen shape
// (GameScreen). Content faults (a bad layout file) come back as the error and nothing is
// registered.
class GameBoot {
public:
    // Over the network back ends the app installed (the desktop's or the browser's), keeping the
    // remote values in the data folder.
    // With a read ahead (GameSceneBuilder::LoadAhead of the same settings), the game scene's
    // files are what it read.
    static std::optional<GameOutside> Live(engine::Runtime& runtime, const GameConfig& config,
                                           const GameSceneSettings& scene, DataError& error,
                                           const GameSceneReadAhead& readAhead = {});
    // Scripted back ends from a session's world; the session installs the reachability.
    static std::optional<GameOutside> Scripted(engine::Runtime& runtime, GameConfig config, const ScriptedWorld& world,
                                               const GameSceneSettings& scene, DataError& error,
                                               const GameSceneReadAhead& readAhead = {});
    // The scenes alone, over services already made.
    static bool Register(engine::Runtime& runtime, const GameConfig& config, const GameOutside& outside,
                         const GameSceneSettings& scene, DataError& error, const GameSceneReadAhead& readAhead = {});
};

}  // namespace game
