#include "app/web/WebGame.h"

#include <cstdio>

#include "app/GameLaunch.h"
#include "app/GameWindow.h"
#include "app/UsageError.h"
#include "app/session/SessionCommand.h"
#include "app/web/PageInspection.h"
#include "engine/log/Log.h"
#include "platform/sdl/SdlMixerBackend.h"
#include "platform/sdl/SdlOutsidePictures.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/GestureDeviceOpening.h"
#include "platform/web/WebNetwork.h"

extern "C" {
// platform/web/LooLinesPage.js
void loolines_page_started();
}

namespace app {

namespace {

std::unique_ptr<engine::AudioBackend> BrowserSound() {
    return std::make_unique<platform::SdlMixerBackend>(std::make_unique<platform::GestureDeviceOpening>());
}

// No thread to rasterise adverts' pictures on: one at the start of a later frame, within the budget.
std::unique_ptr<engine::OutsidePictures> BetweenFrames(engine::MainThreadQueue& mainThread) {
    return std::make_unique<platform::SdlOutsidePictures>(mainThread, platform::SdlOutsidePictures::Where::BetweenFrames);
}

void InstallBrowserNetwork(engine::Network& network, engine::MainThreadQueue& mainThread, const game::GameConfig& config,
                           bool /*offline: the browser says itself whether it is online*/) {
    platform::WebNetwork::Install(network, mainThread, config.limits, config.version);
}

}  // namespace

WebGame::Options WebGame::Options::Take(CommandLine& arguments) {
    Options options;
    options.script = arguments.TakeValue("--input");
    options.trace = arguments.TakeFlag("--trace");
    options.seconds = arguments.TakeSeconds("--seconds", SessionRunner::kLongestRun);
    arguments.Finish();
    if ((options.trace || options.seconds) && !options.script) throw UsageError("--trace and --seconds need --input SCRIPT");
    return options;
}

WebGame::WebGame(const Options& options) : device_(window_.renderer()) {
    if (options.script && options.trace) {
        StartSession(options);
        return;
    }
    WholeGame::Start start;
    start.config = GameLaunch::Config(std::nullopt);
    std::optional<std::string> levels;
    if (options.script) {
        game::DataError error;
        start.script = SessionScript::Load(*options.script, error);
        if (!start.script) throw UsageError(error.ToString());
        levels = start.script->world.levels;
        fixedClock_ = true;
    }
    start.scene = GameLaunch::SceneSettings(start.config, levels);
    game_ = std::make_unique<WholeGame>(
        WholeGame::BackEnds{window_, device_, BrowserSound(), BetweenFrames, InstallBrowserNetwork}, start);
    PageInspection::Inspect(&game_->runtime());
}

void WebGame::StartSession(const Options& options) {
    game::DataError error;
    script_ = SessionScript::Load(*options.script, error);
    if (!script_) throw UsageError(error.ToString());
    const game::GameConfig config = GameLaunch::Config(std::nullopt);
    const game::GameSceneSettings scene = SessionCommand::LevelsOf(*options.script, config, script_->world.levels);
    SessionRunner::Settings settings;
    if (options.seconds) settings.seconds = *options.seconds;
    settings.device = &device_;
    const platform::SdlWindow::Size screen = window_.drawableSize();
    settings.screenWidth = screen.width;
    settings.screenHeight = screen.height;
    settings.sound = BrowserSound;
    // As in `loolines session`: log lines are trace lines, not messages of their own.
    engine::Log::SetStandardErrorEnabled(false);
    writer_ = std::make_unique<TraceWriter>(stdout);
    std::optional<game::DataError> bootError;
    session_ = std::make_unique<SessionRunner>(*script_, settings, SessionCommand::GameFromStart(config, scene, bootError),
                                               *writer_);
    if (!session_->booted()) {
        throw UsageError(bootError ? bootError->ToString() : std::string("the game cannot start"));
    }
    PageInspection::Inspect(&session_->runtime());
}

WebGame::~WebGame() { PageInspection::Inspect(nullptr); }

void WebGame::PageShown(bool shown) {
    if (!game_ || fixedClock_) return;
    platform::SdlWindow::AnnounceBackground(!shown);
    if (shown) return;
    game_->Frame(0.0f);
    platform::BrowserStorage::Persist();
}

bool WebGame::Frame() {
    bool more = true;
    if (session_) {
        more = session_->Frame();
        if (!more) {
            session_->WriteSummary();
            std::fflush(stdout);
        }
    } else {
        const float realSeconds = clock_.Tick();
        game_->Frame(fixedClock_ ? GameWindow::kFixedFrameSeconds : realSeconds);
    }
    platform::BrowserStorage::Persist();
    if (!drawn_) {
        drawn_ = true;
        loolines_page_started();
    }
    return more;
}

}  // namespace app
