#pragma once

#include <functional>

#include "app/session/SessionScript.h"
#include "app/sim/TraceWriter.h"

namespace engine {
class InputSource;
class Network;
class Runtime;
}  // namespace engine

namespace game {
class AdService;
}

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

    // Sets up the game in a runtime whose network already has the world's reachability: the
    // remaining back ends from the world, the scenes registered, scene 0 built. Returns the
    // advert service whose events the trace follows (null: none).
    using Boot = std::function<game::AdService*(engine::Runtime& runtime, const SessionScript::World& world)>;

    static void Run(const SessionScript& script, const Settings& settings, const Boot& boot, TraceWriter& trace);
};

}  // namespace app
