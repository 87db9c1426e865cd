#include "game/level/DrawLineMode.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "game/level/GameLayers.h"

namespace game {

bool DrawLineMode::CastPointer(const engine::Ray& ray, engine::RaycastHit& hit) const {
    return runtime().physics().Raycast(ray, kPointerRayLength, kPointerLayers, hit);
}

bool DrawLineMode::WayBlocked(const engine::Vec3& pointer, const engine::Vec3& trail, engine::LayerMask barriers) const {
    auto& physics = runtime().physics();
    constexpr float kTouching = 1e-3f;
    return physics.Linecast(trail, pointer, barriers) || physics.Linecast(pointer, trail, barriers) ||
           !physics.OverlapSphere(pointer, kTouching, barriers).empty();
}

}  // namespace game
