#include "platform/sdl/SdlWindow.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/sdl/OpenGlDrivers.h"
#include "platform/sdl/SdlLibraries.h"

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

// SDL_RENDER_DRIVER names the renderer the user wants; the game then leaves the choice to SDL.
const char* RendererAskedFor() { return SDL_GetHint(SDL_HINT_RENDER_DRIVER); }

bool SoftwareRendererAskedFor() {
    const char* driver = RendererAskedFor();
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

// Whether SDL's GL renderer runs on a software rasteriser after all (a GPU in the machine, but
// not behind this display, as under Xvfb): its context is current once the renderer exists.
bool RasterisesInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return name != nullptr && OpenGlDrivers::IsSoftwareRasterizer(reinterpret_cast<const char*>(name));
}

// A variable of the environment set only while SDL's video starts, and only if the user has not
// set it: programs the game opens later (the browser) inherit the user's own environment.
class VariableForVideoStart {
public:
    VariableForVideoStart(const char* name, const char* value, bool wanted = true)
        : name_(name), set_(wanted && std::getenv(name) == nullptr) {
        if (set_) setenv(name_, value, 1);
    }
    ~VariableForVideoStart() {
        if (set_) unsetenv(name_);
    }
    VariableForVideoStart(const VariableForVideoStart&) = delete;
    VariableForVideoStart& operator=(const VariableForVideoStart&) = delete;

private:
    const char* name_;
    bool set_;
};

// libdbus, without an address for the session bus, looks at its usual socket and otherwise forks
// the game to run dbus-launch, waits for it and, where it is installed, leaves a bus running
// after the game.
bool SessionBusAtItsUsualPlace() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime != nullptr && *runtime != '\0' && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

// The game takes no text. As SDL's video starts it opens the input method, which reads the
// locale's compose table (thousands of lines, a third of the game's start-up): an empty one is
// read instead. SDL also looks for the session bus (for the screen saver and input methods):
// where there is none, an address of no transport libdbus knows makes it give up at once, and
// SDL does without a bus, as it does when launching one fails.
//
// The video mostly waits on the display server, so the first frame's libraries for pictures and
// text (with the codecs, FreeType and HarfBuzz) open on a worker meanwhile, which then does
// `alongside`. SDL's bus connection, which opens libdbus and looks up its functions, is made
// first (SDL makes it with any subsystem): the dynamic loader lets one thread at a time open or
// look up, so the worker's libraries would otherwise hold up the video's start.
int StartVideo(const std::function<void()>& alongside) {
    const VariableForVideoStart composeTable("XCOMPOSEFILE", "/dev/null");
    const VariableForVideoStart noBusLaunch("DBUS_SESSION_BUS_ADDRESS", "disabled:", !SessionBusAtItsUsualPlace());
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return -1;
    const auto helpers = [&alongside] {
        RequireSdl(SdlLibrary::Image);
        RequireSdl(SdlLibrary::Text);
        if (alongside) alongside();
    };
    int started = 0;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // No threads in the browser, whose libraries are linked in: the work follows the video.
    started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    helpers();
#else
    {
        const std::jthread worker(helpers);
        started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
#endif
    SDL_QuitSubSystem(SDL_INIT_EVENTS);  // the video holds the events now
    return started;
}

}  // namespace

SDL_Window* SdlWindow::Open(const Options& options) {
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Accelerated with vsync where a GPU runs OpenGL; otherwise SDL's software renderer, which draws
// these pictures as fast as a software OpenGL and starts in a fraction of its time: when nobody
// watches (the offscreen or dummy video driver), when SDL_RENDER_DRIVER=software asks for it, and
// when the only OpenGL is a software rasteriser. That is told from the machine's devices where it
// can be; where a GPU is there but the GL context still rasterises in software, the context is
// let go, and the window with it, for a plain one.
SDL_Renderer* SdlWindow::CreateRenderer(const Options& options) {
    const bool userChose = RendererAskedFor() != nullptr;
    if (SoftwareRendererAskedFor() || headless() || (!userChose && !OpenGlDrivers::HardwarePossible())) {
        return CreateSoftwareRenderer(window_);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) return CreateSoftwareRenderer(window_);
    if (userChose || !RasterisesInSoftware(renderer)) return renderer;
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window_);
    window_ = Open(options);
    return window_ != nullptr ? CreateSoftwareRenderer(window_) : nullptr;
}

SdlWindow::SdlWindow() : SdlWindow(Options{}) {}

SdlWindow::SdlWindow(const Options& options) {
    if (!RequireSdl(SdlLibrary::Core)) throw std::runtime_error("cannot start SDL video: SDL cannot be opened");
    if (StartVideo(options.whileVideoStarts) != 0) throw SdlFailure("cannot start SDL video");
    window_ = Open(options);
    if (window_ != nullptr) renderer_ = CreateRenderer(options);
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
    if (!RequireSdl(SdlLibrary::Core)) return true;  // no window will open either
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
