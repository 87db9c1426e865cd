#include "app/GameWindow.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/FrameClock.h"
#include "app/UsageError.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"
#include "platform/sdl/Screenshot.h"

namespace app {

namespace {
// Without vsync the loop would spin as fast as the machine allows.
constexpr double kPacedFrameSeconds = 1.0 / 60.0;

// A played game keeps its development log in the data folder, beside the save file.
bool OpenLogFile() { return engine::Log::OpenFile((engine::DataFolder() / "loolines.log").string()); }
}  // namespace

GameWindow::Options GameWindow::Options::Take(CommandLine& arguments, bool pointerScript) {
    Options options;
    if (!pointerScript) {
        // the caller reads --input itself
    } else if (const auto input = arguments.TakeValue("--input")) {
        game::DataError error;
        options.script = PointerScript::Load(*input, error);
        if (!options.script) throw UsageError(error.ToString());
    }
    options.frames = arguments.TakeInteger("--frames", 1);
    options.screenshot = arguments.TakeValue("--screenshot");
    options.size = arguments.TakeSize("--size", kLargestWindow);
    return options;
}

namespace {

platform::SdlWindow::Options WindowOptions(const std::optional<CommandLine::Size>& size,
                                           platform::FirstFramePictures& picturesAhead) {
    platform::SdlWindow::Options options;
    options.whileVideoStarts = [&picturesAhead] { picturesAhead.Rasterize(); };
    if (size) {
        options.width = size->width;
        options.height = size->height;
    }
    return options;
}

}  // namespace

GameWindow::GameWindow(const std::optional<CommandLine::Size>& size, std::filesystem::path firstFramePictures)
    : logOpen_(OpenLogFile()),
      picturesAhead_(std::move(firstFramePictures)),
      window_(WindowOptions(size, picturesAhead_)),
      device_(window_.renderer()) {
    device_.TakePicturesFrom(picturesAhead_);
}

GameWindow::~GameWindow() {
    session_.reset();
    if (logOpen_) engine::Log::CloseFile();
}

LevelSession& GameWindow::session() {
    if (!session_) session_.emplace(window_, &device_);
    return *session_;
}

void GameWindow::Run(const Options& options, const std::function<void()>& afterFrame) {
    LevelSession& levels = session();
    if (options.script) levels.SetScript(*options.script);
    Loop(options, options.script.has_value(), levels.runtime(),
         [&levels, &afterFrame](float seconds) {
             levels.Frame(seconds);
             afterFrame();
         },
         [this] { return SessionQuitAsked(); });
}

void GameWindow::Loop(const Options& options, bool scripted, engine::Runtime& runtime, const std::function<void(float)>& frame,
                      const std::function<bool()>& quitAsked) {
    const bool watched = !platform::SdlWindow::headless();
    const bool fixedClock = scripted || !watched;
    FrameClock clock;
    for (long count = 1;; ++count) {
        const float realSeconds = clock.Tick();
        frame(fixedClock ? kFixedFrameSeconds : realSeconds);
        if (quitAsked() || (options.frames && count >= *options.frames)) break;
        if (watched && (fixedClock || !window_.vsync())) clock.WaitUntilElapsed(kPacedFrameSeconds);
    }
    if (options.screenshot) SaveScreenshot(runtime, *options.screenshot);
}

bool GameWindow::SessionQuitAsked() {
    const auto& keys = session_->keysPressed();
    return session_->runtime().quitRequested() || std::ranges::find(keys, engine::Key::Escape) != keys.end();
}

// The window's back buffer is undefined once the device has presented it, so the last frame is
// drawn again offscreen at the window's size.
void GameWindow::SaveScreenshot(engine::Runtime& runtime, const std::string& path) {
    const auto size = window_.drawableSize();
    if (!platform::SaveScreenshot(runtime.renderer(), size.width, size.height, path)) {
        throw std::runtime_error("cannot write the screenshot " + path);
    }
}

}  // namespace app
