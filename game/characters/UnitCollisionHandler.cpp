#include "game/characters/UnitCollisionHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void UnitCollisionHandler::OnTriggerEnter(engine::Collider& other) {
    // Only the touched collider's own object counts, not its parents or children.
    auto* touched = other.gameObject().GetComponent<ICollision>();
    if (touched == nullptr) return;
    touched->OnCollisionAction(transform().position());
    WasCollised.Raise();
}

void UnitCollisionHandler::OnCollisionAction(const engine::Vec3& /*collisionObjectPosition*/) {
    WasCollised.Raise();
    if (_cloud) _cloud->gameObject().SetActive(true);
}

}  // namespace game
