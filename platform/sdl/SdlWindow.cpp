#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace platform {

namespace {

std::runtime_error SdlFailure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

std::optional<engine::Key> KeyOf(SDL_Keycode code) {
    // SDL's key codes of letters and digits are their lowercase characters.
    if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) {
        return engine::KeyFor(static_cast<char>(code));
    }
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return engine::Key::Escape;  // AC_BACK: a phone's back button
    return std::nullopt;
}

bool SoftwareRendererChosen() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver != nullptr && std::string_view(driver) == "software";
}

// The software renderer draws into the window's own surface. Left to itself SDL would put that
// surface on the screen through OpenGL, loading a whole GL driver (tens of megabytes, and on a
// machine without a GPU a software one that takes longer to start than the game) for one copy a
// frame.
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Accelerated with vsync unless the software renderer is asked for (SDL_RENDER_DRIVER=software)
// or nobody watches (the offscreen or dummy video driver), where a GL driver would only cost
// start-up time and memory, and its EGL pbuffer grows with every frame read back for a
// screenshot.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    if (SoftwareRendererChosen() || SdlWindow::headless()) return CreateSoftwareRenderer(window);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return renderer != nullptr ? renderer : CreateSoftwareRenderer(window);
}

}  // namespace

SdlWindow::SdlWindow() : SdlWindow(Options{}) {}

SdlWindow::SdlWindow(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure("cannot start SDL video");
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ != nullptr) renderer_ = CreateRenderer(window_);
    if (renderer_ == nullptr) {
        auto failure = SdlFailure(window_ == nullptr ? "cannot open a window" : "cannot create a renderer");
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw failure;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

bool SdlWindow::headless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver == nullptr ? "" : driver;
    return name == "offscreen" || name == "dummy";
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::AnnounceBackground(bool background) {
    SDL_Event event{};
    event.type = background ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&event);
}

engine::PlatformFrame SdlWindow::Poll() {
    engine::PlatformFrame frame;
    pointer_.BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event, frame);
    frame.pointer = pointer_.frame();
    return frame;
}

void SdlWindow::Handle(const SDL_Event& event, engine::PlatformFrame& frame) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            frame.quitRequested = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            ChangeFocus(false, frame);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            ChangeFocus(true, frame);
            return;
        case SDL_KEYDOWN:
            if (event.key.repeat != 0) return;
            if (const auto key = KeyOf(event.key.keysym.sym)) frame.keysPressed.push_back(*key);
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) frame.quitRequested = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ChangeFocus(false, frame);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ChangeFocus(true, frame);
            return;
        default:
            pointer_.Handle(event, geometry());
            return;
    }
}

void SdlWindow::ChangeFocus(bool hasFocus, engine::PlatformFrame& frame) {
    if (hasFocus == focused_) return;
    focused_ = hasFocus;
    if (!hasFocus) pointer_.Cancel();
    frame.focusChanges.push_back(hasFocus);
}

SdlPointer::Geometry SdlWindow::geometry() const {
    const Size window = windowSize();
    const Size drawable = drawableSize();
    return {std::max(window.width, 1), std::max(window.height, 1), drawable.width, drawable.height};
}

SdlWindow::Size SdlWindow::drawableSize() const {
    Size size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

SdlWindow::Size SdlWindow::windowSize() const {
    Size size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

}  // namespace platform
