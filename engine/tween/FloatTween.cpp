/*
 * Blends two fixed floats by eased progress and passes the result to a callback.
 */
#include "engine/tween/FloatTween.h"

namespace engine {

FloatTween::FloatTween(Object* boundTo, float from, float to, double seconds, std::function<void(float)> setter)
    : Tween(seconds, boundTo), from_(from), to_(to), setter_(std::move(setter)) {}

void FloatTween::Apply(double u) {
    if (!setter_) return;
    const auto share = static_cast<float>(u);
    // Weighting both ends gives exactly to_ at share 1.
    setter_(from_ * (1.0f - share) + to_ * share);
}

}  // namespace engine
