/*
 * Turns normalised time into eased progress with a closed formula per case, after pinning times at
 * or beyond the ends to exactly 0 or 1.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr double kBackOvershoot = 1.70158;
}

double ApplyEase(Ease ease, double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad: return t < 0.5 ? 2.0 * t * t : 1.0 - 2.0 * (1.0 - t) * (1.0 - t);
        case Ease::OutBack: {
            const double u = t - 1.0;
            // At t = 0.5, u is -0.5 and the sum is 1 - 0.338 + 0.425, about 1.088.
            return 1.0 + (kBackOvershoot + 1.0) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutSine: return 0.5 * (1.0 - std::cos(std::numbers::pi * t));
    }
    return t;
}

}  // namespace engine
