#include "app/PlayCommand.h"

#include <stdexcept>

#include "app/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlWindow.h"

namespace app {

namespace {

constexpr engine::Color kBackground{0.91f, 0.94f, 0.96f, 1.0f};
// Without vsync the loop would spin as fast as the machine allows.
constexpr double kUnsyncedFrameSeconds = 1.0 / 60.0;

// The camera stands in front of the level, which lies at z >= 0.
void BuildGameScene(engine::Runtime& runtime) {
    auto& camera = runtime.world().CreateObject("Main Camera");
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<engine::Camera>().background = kBackground;
}

// Build index 0 starts the game and hands over to the game scene at the end of its first frame.
void RegisterScenes(engine::World& world) {
    world.RegisterScene(0, "Startup", [](engine::Runtime& runtime) { runtime.world().LoadScene(1); });
    world.RegisterScene(1, "Game", BuildGameScene);
}

// The window's back buffer is undefined once the device has presented it, so the last frame is
// drawn again offscreen at the window's size.
void SaveScreenshot(engine::Runtime& runtime, const platform::SdlWindow& window, const std::string& path) {
    const auto size = window.drawableSize();
    if (!platform::SaveScreenshot(runtime.renderer(), size.width, size.height, path)) {
        throw std::runtime_error("cannot write the screenshot " + path);
    }
}

}  // namespace

int PlayCommand::Run(CommandLine& arguments) {
    Play(Parse(arguments));
    return 0;
}

PlayCommand::Options PlayCommand::Parse(CommandLine& arguments) {
    Options options;
    options.frames = arguments.TakeInteger("--frames", 1);
    options.screenshot = arguments.TakeValue("--screenshot");
    arguments.Finish();
    return options;
}

void PlayCommand::Play(const Options& options) {
    // Declared in the order they depend on each other, so they are torn down in reverse.
    platform::SdlWindow window;
    platform::SdlRenderDevice device(window.renderer());
    engine::Runtime runtime;
    runtime.SetInputSource(&window);
    runtime.renderer().SetDevice(&device);
    RegisterScenes(runtime.world());
    runtime.world().LoadSceneNow(0);

    FrameClock clock;
    for (long frame = 1;; ++frame) {
        runtime.Frame(clock.Tick());
        if (runtime.quitRequested() || (options.frames && frame >= *options.frames)) break;
        if (!window.vsync()) clock.WaitUntilElapsed(kUnsyncedFrameSeconds);
    }
    if (options.screenshot) SaveScreenshot(runtime, window, *options.screenshot);
}

}  // namespace app
