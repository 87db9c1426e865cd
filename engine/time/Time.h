#pragma once

#include "engine/time/WatchedValue.h"

namespace engine {

// The runtime's clocks. Game time is scaled by timeScale (0 freezes it); unscaled time follows
// the frame clock. Physics runs in fixed steps of fixedDeltaTime of game time.
struct Time {
    double time = 0.0;           // game time since start, seconds
    double unscaledTime = 0.0;   // frame-clock time since start
    float deltaTime = 0.0f;      // game time of the current frame
    float unscaledDeltaTime = 0.0f;
    WatchedValue<float> timeScale = 1.0f;  // tells its observers of every change
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;      // game time of the last fixed step
    int maxFixedStepsPerFrame = 8;  // a long hitch does not turn into a spiral of catch-up steps
    long long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
