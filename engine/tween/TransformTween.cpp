/*
 * Passes the tween's Begin and Apply on to the transform hooks, and skips them once the target
 * object is gone.
 */
#include "engine/tween/TransformTween.h"

namespace engine {

TransformTween::TransformTween(Transform& target, double seconds)
    : Tween(seconds, &target.gameObject()), target_(target.gameObject()) {}

void TransformTween::Begin() {
    if (target_) BeginOn(target_->transform());
}

void TransformTween::Apply(double u) {
    if (target_) ApplyTo(target_->transform(), u);
}

}  // namespace engine
