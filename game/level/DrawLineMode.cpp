/*
 * Holds the physics queries that the drawing modes share: where the pointer lands, and whether a
 * barrier cuts a segment.
 */
#include "game/level/DrawLineMode.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "game/level/GameLayers.h"

namespace game {

bool DrawLineMode::CastPointer(const engine::Ray& ray, engine::RaycastHit& hit) const {
    return runtime().physics().Raycast(ray, kPointerRayLength, kPointerLayers, hit);
}

bool DrawLineMode::WayBlocked(const engine::Vec3& from, const engine::Vec3& to, engine::LayerMask barriers) const {
    auto& physics = runtime().physics();
    // The reverse test runs only when the forward one finds nothing.
    return physics.Linecast(from, to, barriers) || physics.Linecast(to, from, barriers);
}

}  // namespace game
