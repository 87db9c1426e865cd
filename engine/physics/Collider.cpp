#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Vec3 Collider::WorldCenter() const { return transform().TransformPoint(center); }

Vec3 Collider::ScaledHalfExtents(const Vec3& size) const {
    const Vec3 scaled = Vec3::Scale(size, transform().lossyScale());
    return {std::fabs(scaled.x) * 0.5f, std::fabs(scaled.y) * 0.5f, std::fabs(scaled.z) * 0.5f};
}

// OnDisable also runs when the object goes inactive or is destroyed, so the physics world never
// holds a collider that should not take part.
void Collider::OnEnable() { runtime().physics().Add(*this); }

void Collider::OnDisable() { runtime().physics().Remove(*this); }

}  // namespace engine
