#include "game/level/DrawLineMode.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "game/level/GameLayers.h"

namespace game {

bool DrawLineMode::CastPointer(const engine::Ray& ray, engine::RaycastHit& hit) const {
    return runtime().physics().Raycast(ray, kPointerRayLength, kPointerLayers, hit);
}

bool DrawLineMode::WayBlocked(const engine::Vec3& pointer, const engine::Vec3& trail, engine::LayerMask barriers) const {
    return runtime().physics().SegmentTouches(trail, pointer, barriers);
}

}  // namespace game
