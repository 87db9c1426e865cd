/*
 * Reaches the transform and runtime through the owning game object, and tells its world, once
 * attached, when the enabled flag really changes.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Behaviour::transform() const { return gameObject_->transform(); }

Runtime& Behaviour::runtime() const { return gameObject_->runtime(); }

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (gameObject_ != nullptr) gameObject_->world().OnBehaviourEnabledChanged(*this);
}

}  // namespace engine
