#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Vec3 Collider::WorldCenter() const { return transform().TransformPoint(center_); }

Vec3 Collider::ScaledHalfExtents(const Vec3& size) const {
    const Vec3 scaled = Vec3::Scale(size, transform().lossyScale());
    return {std::fabs(scaled.x) * 0.5f, std::fabs(scaled.y) * 0.5f, std::fabs(scaled.z) * 0.5f};
}

void Collider::SetCenter(const Vec3& value) {
    center_ = value;
    WorldChanged();
}

void Collider::SetTrigger(bool value) {
    isTrigger_ = value;
    if (world_ != nullptr) world_->FlagsChanged(*this);
}

void Collider::SetMakesContacts(bool value) {
    makesContacts_ = value;
    if (world_ != nullptr) world_->FlagsChanged(*this);
}

void Collider::WorldChanged() {
    if (world_ != nullptr) world_->Moved(*this);
}

// OnDisable also runs when the object goes inactive or is destroyed, so the physics world never
// holds a collider that should not take part, and the transform never tells one that is gone.
void Collider::OnEnable() {
    transform().AddWatcher(*this);
    runtime().physics().Add(*this);
}

void Collider::OnDisable() {
    runtime().physics().Remove(*this);
    transform().RemoveWatcher(*this);
}

}  // namespace engine
