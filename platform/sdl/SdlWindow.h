#pragma once

#include <functional>
#include <string>

#include "engine/runtime/Platform.h"
#include "platform/sdl/SdlPointer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

// The game's window: a resizable portrait window with an SDL renderer (accelerated with vsync
// where a GPU runs OpenGL; software when the only OpenGL is a software rasteriser, when
// SDL_RENDER_DRIVER=software asks for it and when nobody watches), HiDPI aware. Each Poll drains SDL's events into
// one frame of input: the primary pointer, focus changes in order, the keys the tools answer to,
// and a request to quit.
class SdlWindow : public engine::InputSource {
public:
    struct Options {
        std::string title = "LooLines";
        int width = 540;  // window coordinates; the drawable may be larger on HiDPI screens
        int height = 960;
        // Work for the worker that opens the first frame's libraries while the video starts, done
        // there after them; the window is made once it is done.
        std::function<void()> whileVideoStarts;
    };
    struct Size {
        int width = 0;
        int height = 0;
    };

    SdlWindow();
    // Throws std::runtime_error when SDL cannot give a window or a renderer. Starting SDL's video
    // sets two environment variables for a moment, so the window opens before the program starts
    // threads of its own that read the environment.
    explicit SdlWindow(const Options& options);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    engine::PlatformFrame Poll() override;
    // The system says the application goes to the background or comes back (a browser page
    // hidden or shown): the next Poll reports it as the app events of a phone's system would.
    static void AnnounceBackground(bool background);

    // For a render device to draw on; owned by the window.
    SDL_Renderer* renderer() const { return renderer_; }
    // In pixels, the space pointer positions are given in.
    Size drawableSize() const;
    Size windowSize() const;
    bool vsync() const { return vsync_; }
    // Whether SDL draws to no screen at all (the offscreen or dummy video driver): nobody is
    // watching, so a frame loop need not wait for real time to pass.
    static bool headless();

private:
    static SDL_Window* Open(const Options& options);
    SDL_Renderer* CreateRenderer(const Options& options);
    void Handle(const SDL_Event& event, engine::PlatformFrame& frame);
    void ChangeFocus(bool hasFocus, engine::PlatformFrame& frame);
    SdlPointer::Geometry geometry() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    // The game starts focused; only changes are reported, since a mobile system announces the
    // same change as both a window and an application event.
    bool focused_ = true;
    SdlPointer pointer_;
};

}  // namespace platform
