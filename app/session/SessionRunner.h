#pragma once

#include <functional>
#include <memory>

#include "app/session/SessionScript.h"
#include "app/sim/TraceWriter.h"
#include "game/content/GameOutside.h"

namespace engine {
class Runtime;
class ScriptedReachability;
}  // namespace engine

namespace app {

// Runs the whole game headless and deterministically from the start-up scene, with the
// outside world of a session script and its scripted player, printing the session trace.
class SessionRunner {
public:
    static constexpr double kDefaultSeconds = 30.0;
    static constexpr double kLongestRun = 600.0;
    static constexpr int kScreenWidth = 1080;
    static constexpr int kScreenHeight = 1920;

    struct Settings {
        int framesPerSecond = 60;
        double seconds = kDefaultSeconds;
    };

    // Sets up the game in a runtime whose network already has the world's reachability (which
    // the script's `network` actions change): the remaining back ends from the world, the scenes
    // registered, scene 0 built. Returns the services, which the run keeps until the game is
    // gone and whose adverts the trace follows; nothing when the game cannot start.
    using Boot = std::function<std::optional<game::GameOutside>(engine::Runtime& runtime, const SessionScript::World& world,
                                                                engine::ScriptedReachability& reachability)>;

    // False, with nothing run, when the boot failed.
    static bool Run(const SessionScript& script, const Settings& settings, const Boot& boot, TraceWriter& trace);
};

}  // namespace app
