#include "engine/tween/RotationTween.h"

#include "engine/core/GameObject.h"

namespace engine {

RotationTween::RotationTween(Transform& target, bool world, const Quat& to, double seconds)
    : Tween(seconds, &target.gameObject()), target_(target), world_(world), to_(to.Normalized()) {}

void RotationTween::Begin() { from_ = world_ ? target_.rotation() : target_.localRotation(); }

void RotationTween::Apply(double u) {
    // The ends are set as given: slerp may land on the negated quaternion.
    Quat value = to_;
    if (u == 0.0) {
        value = from_;
    } else if (u != 1.0) {
        value = Slerp(from_, to_, static_cast<float>(u));
    }
    if (world_) {
        target_.SetRotation(value);
    } else {
        target_.SetLocalRotation(value);
    }
}

}  // namespace engine
