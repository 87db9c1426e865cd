#pragma once

#include <chrono>

namespace app {

// Real time between frames, for the window's frame loop.
class FrameClock {
public:
    // A stall (a dragged window, a debugger break) longer than this counts as this long, so
    // that the game does not jump ahead in one huge step.
    static constexpr double kLongestFrameSeconds = 0.25;

    FrameClock();

    // Seconds since the previous Tick (the first: since construction), at most the longest frame.
    float Tick();
    // Sleeps until `seconds` have passed since the last Tick; paces the loop when the display
    // gives no vsync, rather than spinning a core.
    void WaitUntilElapsed(double seconds) const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_;
};

}  // namespace app
