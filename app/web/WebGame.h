#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameClock.h"
#include "app/WholeGame.h"
#include "app/session/SessionRunner.h"
#include "app/sim/TraceWriter.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlWindow.h"

namespace app {

// The whole game in the browser's canvas, one frame per call from the browser's loop. Without a
// script it is `loolines play`: the player's saves and preferences (kept in the browser), real
// time, the browser's network back ends. With a script it is `loolines play --input` on a fixed
// 1/60 s clock; traced, it is `loolines session` drawn in the canvas: every trace line on
// standard output (one console.log each), the summary once the script's seconds have run.
class WebGame {
public:
    struct Options {
        std::optional<std::string> script;  // a session script in the page's file system
        bool trace = false;
        std::optional<double> seconds;  // how long a traced script runs (the session's default)

        // --input SCRIPT, --trace, --seconds S, as the page passes them.
        static Options Take(CommandLine& arguments);
    };

    // Throws UsageError when the script, the configuration or the game's content cannot be used.
    explicit WebGame(const Options& options);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One frame; false once there will be no more (a traced script has written its summary).
    bool Frame();
    // The page was hidden (another tab, the phone's home screen, a reload or close on its way) or
    // shown again: to the game, going to the background and coming back, as on a phone. Hidden,
    // a frame runs at once, so the game keeps its state (preferences flush on losing focus) and
    // the page writes it while it still can. A script's world has focus changes of its own.
    void PageShown(bool shown);

private:
    void StartSession(const Options& options);

    platform::SdlWindow window_;
    platform::SdlRenderDevice device_;
    FrameClock clock_;
    bool fixedClock_ = false;
    bool drawn_ = false;
    std::unique_ptr<WholeGame> game_;
    std::optional<SessionScript> script_;
    std::unique_ptr<TraceWriter> writer_;
    std::unique_ptr<SessionRunner> session_;
};

}  // namespace app
