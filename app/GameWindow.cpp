#include "app/GameWindow.h"

#include <algorithm>
#include <stdexcept>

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

GameWindow::Options GameWindow::Options::Take(CommandLine& arguments) {
    Options options;
    if (const auto input = arguments.TakeValue("--input")) {
        game::DataError error;
        options.script = PointerScript::Load(*input, error);
        if (!options.script) throw UsageError(error.ToString());
    }
    options.frames = arguments.TakeInteger("--frames", 1);
    options.screenshot = arguments.TakeValue("--screenshot");
    return options;
}

GameWindow::GameWindow() : logOpen_(OpenLogFile()), device_(window_.renderer()), session_(window_, &device_) {}

GameWindow::~GameWindow() {
    if (logOpen_) engine::Log::CloseFile();
}

void GameWindow::Run(const Options& options, const std::function<void()>& afterFrame) {
    if (options.script) session_.SetScript(*options.script);
    const bool watched = !platform::SdlWindow::headless();
    const bool fixedClock = options.script.has_value() || !watched;
    FrameClock clock;
    for (long frame = 1;; ++frame) {
        const float realSeconds = clock.Tick();
        session_.Frame(fixedClock ? kFixedFrameSeconds : realSeconds);
        afterFrame();
        if (QuitAsked() || (options.frames && frame >= *options.frames)) break;
        if (watched && (fixedClock || !window_.vsync())) clock.WaitUntilElapsed(kPacedFrameSeconds);
    }
    if (options.screenshot) SaveScreenshot(*options.screenshot);
}

bool GameWindow::QuitAsked() {
    const auto& keys = session_.keysPressed();
    return session_.runtime().quitRequested() || std::ranges::find(keys, engine::Key::Escape) != keys.end();
}

// The window's back buffer is undefined once the device has presented it, so the last frame is
// drawn again offscreen at the window's size.
void GameWindow::SaveScreenshot(const std::string& path) {
    const auto size = window_.drawableSize();
    if (!platform::SaveScreenshot(session_.runtime().renderer(), size.width, size.height, path)) {
        throw std::runtime_error("cannot write the screenshot " + path);
    }
}

}  // namespace app
