#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times are sums of float frame lengths; without slack, ten frames of 0.1 s could land a
// hair short of frame 1.0 s and show the previous frame once more.
constexpr double kFrameSlack = 1e-6;
}

int AnimationClip::FrameAt(double seconds) const {
    const auto count = static_cast<long long>(frames.size());
    if (count == 0) return -1;
    if (framesPerSecond <= 0.0f || seconds <= 0.0) return 0;
    const auto index = static_cast<long long>(std::floor(seconds * framesPerSecond + kFrameSlack));
    return static_cast<int>(loop ? index % count : std::min(index, count - 1));
}

}  // namespace engine
