/*
 * Blends one vector property of a transform between two values, with the channel choosing which
 * property is both read at the start and written on each step.
 */
#include "engine/tween/VectorTween.h"

namespace engine {

VectorTween::VectorTween(Transform& target, Channel channel, const Vec3& to, double seconds)
    : TransformTween(target, seconds), channel_(channel), to_(to) {}

// The start is captured here, not in the constructor, so changes made to the target before the
// tween begins are respected.
void VectorTween::BeginOn(Transform& target) {
    switch (channel_) {
        case Channel::Position: from_ = target.position(); break;
        case Channel::LocalPosition: from_ = target.localPosition(); break;
        case Channel::LocalScale: from_ = target.localScale(); break;
    }
}

void VectorTween::ApplyTo(Transform& target, double u) {
    // Weighted this way, u == 1 gives exactly the target and u == 0 exactly the start.
    const auto share = static_cast<float>(u);
    // Nothing is clamped: from 0 to 10, a u of 1.1 gives 11, past the target.
    const Vec3 value = from_ * (1.0f - share) + to_ * share;
    switch (channel_) {
        case Channel::Position: target.SetPosition(value); break;
        case Channel::LocalPosition: target.SetLocalPosition(value); break;
        case Channel::LocalScale: target.SetLocalScale(value); break;
    }
}

}  // namespace engine
