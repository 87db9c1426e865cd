#include "app/session/SessionRunner.h"

#include "engine/net/Network.h"
#include "engine/net/ScriptedReachability.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Stores.h"
#include "game/ads/HouseAdService.h"

namespace app {

bool SessionRunner::Run(const SessionScript& script, const Settings& settings, const Boot& boot, TraceWriter& trace) {
    SessionRunner run(script, settings, boot, trace);
    if (!run.booted()) return false;
    while (run.Frame()) {
    }
    run.WriteSummary();
    return true;
}

SessionRunner::SessionRunner(const SessionScript& script, const Settings& settings, const Boot& boot, TraceWriter& trace)
    : settings_(settings), writer_(trace), device_(settings.screenWidth, settings.screenHeight) {
    // A fresh store of the session's own: the player's data folder is neither read nor written.
    engine::UseStoresInMemory(script.world.save, script.world.prefs);
    writer_.SetClock(0, 0.0);
    runtime_ = std::make_unique<engine::Runtime>();
    if (settings_.drawing) runtime_->renderer().SetDevice(&device_);
    auto reachability = std::make_unique<engine::ScriptedReachability>(script.world.outside.network);
    reachability_ = reachability.get();
    runtime_->network().SetReachability(std::move(reachability));

    trace_ = std::make_unique<SessionTrace>(writer_, *runtime_, settings_.screenWidth, settings_.screenHeight);
    ScriptedPlayer::Hooks hooks{[this](const std::string& name) { trace_->ClickMissed(name); },
                                [this](bool reachable) { reachability_->Set(reachable); }};
    player_ = std::make_unique<ScriptedPlayer>(*runtime_, PointerScript(script.actions), settings_.framesPerSecond, hooks);
    runtime_->SetInputSource(player_.get());
    outside_ = boot(*runtime_, script.world, *reachability_);
    if (outside_ && outside_->ads) trace_->WatchAds(*outside_->ads);
}

SessionRunner::~SessionRunner() {
    // What the teardown still reports is not part of the trace; the game goes before its
    // services, the stores last.
    writer_.Close();
    // Its destructor unsubscribes from the runtime and the adverts, so both must still exist here.
    trace_.reset();
    runtime_.reset();
    player_.reset();
    outside_.reset();
    engine::ResetStoresForTests();
}

bool SessionRunner::Frame() {
    const double dt = 1.0 / settings_.framesPerSecond;
    const double time = static_cast<double>(frame_) * dt;
    writer_.SetClock(frame_, time);
    runtime_->Frame(frame_ == 0 ? 0.0f : static_cast<float>(dt));
    trace_->Poll();
    ++frame_;
    // Compares the time of the frame just run: 1 second at 60 frames per second runs frames 0 to
    // 60, which is 61 frames. The small margin keeps rounding from adding another.
    return time + 1e-9 < settings_.seconds;
}

void SessionRunner::WriteSummary() { trace_->WriteSummary(); }

}  // namespace app
