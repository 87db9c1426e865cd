#include "engine/tween/RotationTween.h"

namespace engine {

RotationTween::RotationTween(Transform& target, bool world, const Quat& to, double seconds)
    : TransformTween(target, seconds), world_(world), to_(to.Normalized()) {}

void RotationTween::BeginOn(Transform& target) { from_ = world_ ? target.rotation() : target.localRotation(); }

void RotationTween::ApplyTo(Transform& target, double u) {
    // The ends are set as given: slerp may land on the negated quaternion.
    Quat value = to_;
    if (u == 0.0) {
        value = from_;
    } else if (u != 1.0) {
        value = Slerp(from_, to_, static_cast<float>(u));
    }
    if (world_) {
        target.SetRotation(value);
    } else {
        target.SetLocalRotation(value);
    }
}

}  // namespace engine
