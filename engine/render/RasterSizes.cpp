#include "engine/render/RasterSizes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr double kRungsPerOctave = 4.0;

// The k-th size of the ladder, in whole pixels.
int Ladder(double k) { return static_cast<int>(std::ceil(std::exp2(k / kRungsPerOctave) - 1e-9)); }
}  // namespace

int RasterSizes::Rung(int pixels) {
    if (pixels <= 1) return std::max(pixels, 1);
    // The logarithm can land a hair either side of a whole step, and the ladder's sizes are
    // rounded up: the step below is the rung when its size is already enough.
    const double step = std::ceil(kRungsPerOctave * std::log2(static_cast<double>(pixels)) - 1e-9);
    return Ladder(step - 1) >= pixels ? Ladder(step - 1) : std::max(pixels, Ladder(step));
}

RasterSizes::Size RasterSizes::For(const std::string& path, Size drawn) {
    Drawn& seen = drawn_[path];
    if (seen.frame != frame_) {
        seen.before = seen.frame == frame_ - 1 ? std::move(seen.now) : std::vector<Size>();
        seen.now.clear();
        seen.frame = frame_;
    }
    if (std::ranges::find(seen.now, drawn) == seen.now.end()) seen.now.push_back(drawn);
    const bool resizing = !seen.before.empty() && std::ranges::find(seen.before, drawn) == seen.before.end();
    return resizing ? Size{Rung(drawn.width), Rung(drawn.height)} : drawn;
}

}  // namespace engine
