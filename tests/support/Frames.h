#pragma once

#include "engine/runtime/Runtime.h"

namespace testing_support {

// One frame at sixty frames a second.
inline constexpr float kFrame = 1.0f / 60.0f;

inline void RunFrames(engine::Runtime& runtime, int frames, float seconds = kFrame) {
    for (int i = 0; i < frames; ++i) runtime.Frame(seconds);
}

}  // namespace testing_support
