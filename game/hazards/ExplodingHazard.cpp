/*
 * Answers a touch by spawning an explosion there, leaving the hazard itself unchanged.
 */
#include "game/hazards/ExplodingHazard.h"

#include "game/hazards/Bang.h"

namespace game {

void ExplodingHazard::OnCollisionAction(const engine::Vec3& collisionObjectPosition) {
    Bang::Explode(runtime(), _bangFX, collisionObjectPosition);
}

}  // namespace game
