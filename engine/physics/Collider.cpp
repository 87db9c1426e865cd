#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Vec3 Collider::WorldCenter() const { return transform().TransformPoint(center); }

// OnDisable also runs when the object goes inactive or is destroyed, so the physics world never
// holds a collider that should not take part.
void Collider::OnEnable() { runtime().physics().Add(*this); }

void Collider::OnDisable() { runtime().physics().Remove(*this); }

}  // namespace engine
