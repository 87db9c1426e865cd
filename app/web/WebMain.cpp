#include <emscripten/emscripten.h>

#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/UsageError.h"
#include "app/web/WebGame.h"
#include "engine/log/Log.h"
#include "game/content/GameDataFolder.h"

extern "C" {
// platform/web/LooLinesPage.js
void loolines_page_failed(const char* message);
}

namespace {

app::WebGame* running = nullptr;

void Fail(const std::string& message) {
    engine::Log::Error("{0}", message);
    loolines_page_failed(message.c_str());
}

// The browser's loop calls this once a frame. What goes wrong ends the loop with a message on the
// page rather than an endless stream of errors.
void Frame(void* game) {
    try {
        if (!static_cast<app::WebGame*>(game)->Frame()) emscripten_cancel_main_loop();
    } catch (const std::exception& error) {
        emscripten_cancel_main_loop();
        Fail(std::string("LooLines stopped: ") + error.what());
    }
}

}  // namespace

// Called by the page when it is hidden or shown again (LooLinesPre.js).
extern "C" __attribute__((used, visibility("default"))) void loolines_page_visibility(int visible) {
    if (running == nullptr) return;
    try {
        running->PageShown(visible != 0);
    } catch (const std::exception& error) {
        Fail(std::string("LooLines stopped: ") + error.what());
    }
}

// main returns at once and the browser drives the frames, so the game lives on the heap: nothing
// it owns may be a local of main. It is never deleted; closing the page ends it.
int main(int argc, char** argv) {
    game::UseGameDataFolder();
    try {
        app::CommandLine arguments(std::vector<std::string>(argv + 1, argv + argc));
        running = new app::WebGame(app::WebGame::Options::Take(arguments));
        emscripten_set_main_loop_arg(Frame, running, 0, false);
    } catch (const std::exception& error) {
        Fail(error.what());
        return 2;
    }
    return 0;
}
