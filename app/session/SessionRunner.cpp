#include "app/session/SessionRunner.h"

#include <memory>

#include "app/session/ScriptedPlayer.h"
#include "app/session/SessionTrace.h"
#include "engine/net/Network.h"
#include "engine/net/ScriptedReachability.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Stores.h"
#include "game/ads/HouseAdService.h"
#include "platform/headless/NullRenderDevice.h"

namespace app {

bool SessionRunner::Run(const SessionScript& script, const Settings& settings, const Boot& boot, TraceWriter& trace) {
    // A fresh store of the session's own: the player's data folder is neither read nor written.
    engine::UseStoresInMemory(script.world.save, script.world.prefs);
    trace.SetClock(0, 0.0);
    platform::NullRenderDevice device(kScreenWidth, kScreenHeight);
    std::optional<game::GameOutside> outside;  // outlives the game that uses it
    {
        engine::Runtime runtime;
        runtime.renderer().SetDevice(&device);
        auto reachability = std::make_unique<engine::ScriptedReachability>(script.world.outside.network);
        engine::ScriptedReachability& network = *reachability;
        runtime.network().SetReachability(std::move(reachability));

        SessionTrace sessionTrace(trace, runtime);
        ScriptedPlayer::Hooks hooks{[&sessionTrace](const std::string& name) { sessionTrace.ClickMissed(name); },
                                    [&network](bool reachable) { network.Set(reachable); }};
        ScriptedPlayer player(runtime, PointerScript(script.actions), settings.framesPerSecond, hooks);
        runtime.SetInputSource(&player);
        outside = boot(runtime, script.world, network);
        if (!outside) return false;
        if (outside->ads) sessionTrace.WatchAds(*outside->ads);

        const double dt = 1.0 / settings.framesPerSecond;
        for (long long frame = 0;; ++frame) {
            const double time = static_cast<double>(frame) * dt;
            trace.SetClock(frame, time);
            runtime.Frame(frame == 0 ? 0.0f : static_cast<float>(dt));
            sessionTrace.Poll();
            if (time + 1e-9 >= settings.seconds) break;
        }
        sessionTrace.WriteSummary();
        trace.Close();
    }
    engine::ResetStoresForTests();
    return true;
}

}  // namespace app
