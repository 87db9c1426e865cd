#include "game/level/DrawLineMode.h"

#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"

namespace game {

bool DrawLineMode::CastPointer(const engine::Ray& ray, engine::RaycastHit& hit) const {
    return runtime().physics().Raycast(ray, kPointerRayLength, engine::kDefaultRaycastLayers, hit);
}

}  // namespace game
