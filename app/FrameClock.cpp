/*
 * Measures frames on a steady clock, with Tick moving the mark that WaitUntilElapsed sleeps from.
 */
#include "app/FrameClock.h"

#include <algorithm>
#include <thread>

namespace app {

FrameClock::FrameClock() : last_(Clock::now()) {}

float FrameClock::Tick() {
    const auto now = Clock::now();
    const std::chrono::duration<double> elapsed = now - last_;
    // The mark moves by the full time, so whatever the cap cuts off is dropped, not carried into
    // the next frame.
    last_ = now;
    return static_cast<float>(std::min(elapsed.count(), kLongestFrameSeconds));
}

void FrameClock::WaitUntilElapsed(double seconds) const {
    const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::this_thread::sleep_until(last_ + length);
}

}  // namespace app
