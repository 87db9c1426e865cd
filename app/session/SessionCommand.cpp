#include "app/session/SessionCommand.h"

#include <cstdio>
#include <iostream>

#include "app/GameLaunch.h"
#include "app/UsageError.h"
#include "app/session/SessionRunner.h"
#include "app/session/SessionScript.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/scenes/GameBoot.h"

namespace app {

namespace {

// A level index the script names that cannot be used is the script's fault, said at its place.
game::GameSceneSettings LevelsOf(const std::string& script, const game::GameConfig& config, const std::optional<std::string>& levels) {
    try {
        return GameLaunch::SceneSettings(config, levels);
    } catch (const UsageError& error) {
        // Without a level index from the script the error is not about the script, so it passes on
        // unchanged.
        if (!levels) throw;
        throw UsageError(script + ": /world/levels: " + error.what());
    }
}

}  // namespace

SessionRunner::Boot SessionCommand::GameFromStart(const game::GameConfig& config, const game::GameSceneSettings& scene,
                                                  std::optional<game::DataError>& fault) {
    // The settings are copied into the callback, but `fault` is held by reference, so the caller's
    // optional must outlive every call.
    return [config, scene, &fault](engine::Runtime& runtime, const SessionScript::World& world, engine::ScriptedReachability&) {
        game::DataError error;
        auto outside = game::GameBoot::Scripted(runtime, config, world.outside, scene, error);
        if (!outside) {
            fault = error;
            return outside;
        }
        runtime.world().LoadSceneNow(0);
        return outside;
    };
}

int SessionCommand::Run(CommandLine& arguments) {
    const auto input = arguments.TakeValue("--input");
    const auto seconds = arguments.TakeSeconds("--seconds", SessionRunner::kLongestRun);
    const auto fps = arguments.TakeInteger("--fps", 1, kMostFramesPerSecond);
    const auto configFile = arguments.TakeValue("--config");
    const auto size = arguments.TakeSize("--size", kLargestScreen);
    arguments.Finish();
    if (!input) throw UsageError("--input SCRIPT is required");

    game::DataError error;
    const auto script = SessionScript::Load(*input, error);
    if (!script) throw UsageError(error.ToString());
    const game::GameConfig config = GameLaunch::Config(configFile);
    const game::GameSceneSettings scene = LevelsOf(*input, config, script->world.levels);

    SessionRunner::Settings settings;
    if (fps) settings.framesPerSecond = static_cast<int>(*fps);
    if (seconds) settings.seconds = *seconds;
    if (size) {
        settings.screenWidth = size->width;
        settings.screenHeight = size->height;
    }
    // The trace carries every log line; standard error stays for the command's own messages.
    engine::Log::SetStandardErrorEnabled(false);
    TraceWriter trace(stdout);
    std::optional<game::DataError> bootError;
    const bool ran = SessionRunner::Run(*script, settings, GameFromStart(config, scene, bootError), trace);
    std::fflush(stdout);
    if (!ran) {
        std::cerr << "loolines session: " << (bootError ? bootError->ToString() : "the game cannot start") << '\n';
        return 2;
    }
    return 0;
}

}  // namespace app
