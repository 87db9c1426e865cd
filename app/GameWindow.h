#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/LevelSession.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlWindow.h"

namespace engine {
class Runtime;
}

namespace app {

// The game window and the frame loop that `try` and `play` share, with a level session in it for
// `try` (made on first use). Frames follow real time, except with a scripted player or when no
// one can watch (the offscreen video driver): then every frame is 1/60 s long and the run is the
// same every time.
class GameWindow {
public:
    static constexpr float kFixedFrameSeconds = 1.0f / 60.0f;
    static constexpr int kLargestWindow = 16384;

    struct Options {
        std::optional<long> frames;              // quit after this many
        std::optional<std::string> screenshot;   // the last frame as PNG
        std::optional<PointerScript> script;     // plays instead of the mouse
        std::optional<CommandLine::Size> size;   // of the window, in window coordinates

        // --frames, --screenshot and --size; with `pointerScript`, --input too (read at once: a script
        // that cannot be used is thrown as a UsageError naming the file and the place).
        static Options Take(CommandLine& arguments, bool pointerScript = true);
    };

    // Throws std::runtime_error when there is no window to be had. Without a size, the window's
    // own default (a portrait phone's shape).
    // With `firstFramePictures`, a file in the data folder (platform::FirstFramePictures), the
    // pictures the last start's first frame drew are rasterised while the window opens.
    explicit GameWindow(const std::optional<CommandLine::Size>& size = std::nullopt,
                        std::filesystem::path firstFramePictures = {});
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    LevelSession& session();
    platform::SdlWindow& window() { return window_; }
    platform::SdlRenderDevice& device() { return device_; }

    // The level session's frames until the window is closed, Escape is pressed or the frame
    // count is reached, with `afterFrame` called after each; then the screenshot.
    void Run(const Options& options, const std::function<void()>& afterFrame);

    // The same loop for any runtime drawn in this window: `frame` runs one frame of the given
    // length; `quitAsked` is asked after each.
    void Loop(const Options& options, bool scripted, engine::Runtime& runtime, const std::function<void(float)>& frame,
              const std::function<bool()>& quitAsked);

private:
    bool SessionQuitAsked();
    void SaveScreenshot(engine::Runtime& runtime, const std::string& path);

    bool logOpen_;
    // Begun before the window, whose opening it overlaps.
    platform::FirstFramePictures picturesAhead_;
    platform::SdlWindow window_;
    platform::SdlRenderDevice device_;
    std::optional<LevelSession> session_;
};

}  // namespace app
