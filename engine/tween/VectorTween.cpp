#include "engine/tween/VectorTween.h"

#include "engine/core/GameObject.h"

namespace engine {

VectorTween::VectorTween(Transform& target, Channel channel, const Vec3& to, double seconds)
    : Tween(seconds, &target.gameObject()), target_(target), channel_(channel), to_(to) {}

void VectorTween::Begin() {
    switch (channel_) {
        case Channel::Position: from_ = target_.position(); break;
        case Channel::LocalPosition: from_ = target_.localPosition(); break;
        case Channel::LocalScale: from_ = target_.localScale(); break;
    }
}

void VectorTween::Apply(double u) {
    // Weighted this way, u == 1 gives exactly the target and u == 0 exactly the start.
    const auto share = static_cast<float>(u);
    const Vec3 value = from_ * (1.0f - share) + to_ * share;
    switch (channel_) {
        case Channel::Position: target_.SetPosition(value); break;
        case Channel::LocalPosition: target_.SetLocalPosition(value); break;
        case Channel::LocalScale: target_.SetLocalScale(value); break;
    }
}

}  // namespace engine
