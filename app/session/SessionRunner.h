#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/session/ScriptedPlayer.h"
#include "app/session/SessionScript.h"
#include "app/session/SessionTrace.h"
#include "app/sim/TraceWriter.h"
#include "engine/runtime/Runtime.h"
#include "game/scenes/GameOutside.h"
#include "platform/headless/NullRenderDevice.h"

namespace engine {
class ScriptedReachability;
}

namespace app {

// Runs the whole game headless and deterministically from the start-up scene, with the
// outside world of a session script and its scripted player, printing the session trace.
class SessionRunner {
public:
    static constexpr double kDefaultSeconds = 30.0;
    static constexpr double kLongestRun = 600.0;
    // The desktop window's size unless a run asks for another screen.
    static constexpr int kScreenWidth = 540;
    static constexpr int kScreenHeight = 960;

    struct Settings {
        int framesPerSecond = 60;
        double seconds = kDefaultSeconds;
        // Frames are drawn into a null device, so that every render path runs as in the window;
        // a benchmark of the logic alone turns it off.
        bool drawing = true;
        int screenWidth = kScreenWidth;
        int screenHeight = kScreenHeight;
    };

    // Sets up the game in a runtime whose network already has the world's reachability (which
    // the script's `network` actions change): the remaining back ends from the world, the scenes
    // registered, scene 0 built. Returns the services, which the run keeps until the game is
    // gone and whose adverts the trace follows; nothing when the game cannot start.
    using Boot = std::function<std::optional<game::GameOutside>(engine::Runtime& runtime, const SessionScript::World& world,
                                                                engine::ScriptedReachability& reachability)>;

    // The whole run, summary last. False, with nothing run, when the boot failed.
    static bool Run(const SessionScript& script, const Settings& settings, const Boot& boot, TraceWriter& trace);

    // A run frame by frame: booted() says whether the game started.
    SessionRunner(const SessionScript& script, const Settings& settings, const Boot& boot, TraceWriter& trace);
    ~SessionRunner();
    SessionRunner(const SessionRunner&) = delete;
    SessionRunner& operator=(const SessionRunner&) = delete;

    bool booted() const { return outside_.has_value(); }
    // The next frame; false once the run's seconds are over (the last frame has run).
    bool Frame();
    void WriteSummary();
    engine::Runtime& runtime() { return *runtime_; }
    const SessionTrace& trace() const { return *trace_; }

private:
    Settings settings_;
    TraceWriter& writer_;
    platform::NullRenderDevice device_;
    std::optional<game::GameOutside> outside_;  // outlives the game that uses it
    std::unique_ptr<engine::Runtime> runtime_;
    engine::ScriptedReachability* reachability_ = nullptr;
    std::unique_ptr<SessionTrace> trace_;
    std::unique_ptr<ScriptedPlayer> player_;
    long long frame_ = 0;
};

}  // namespace app
