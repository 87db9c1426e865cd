#include "game/characters/UnitCollisionHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void UnitCollisionHandler::OnTriggerEnter(engine::Collider& other) {
    // Only the touched collider's own object counts, not its parents or children.
    auto* touched = other.gameObject().GetComponent<ICollision>();
    if (touched == nullptr) return;
    // Noted before anyone reacts: the touched walker's own report may decide the level.
    const HitCause cause = touched->Cause();
    Note(cause, MarkedWhereItStands(cause) ? other.gameObject().transform().position() : transform().position());
    touched->OnCollisionAction(transform().position());
    WasCollised.Raise();
}

void UnitCollisionHandler::Note(HitCause cause, const engine::Vec3& otherAt) {
    if (!_firstHit) _firstHit = Hit{cause, transform().position(), otherAt};
}

// Another walker ran into this one.
void UnitCollisionHandler::OnCollisionAction(const engine::Vec3& collisionObjectPosition) {
    Note(HitCause::Walker, collisionObjectPosition);
    WasCollised.Raise();
    if (_cloud) _cloud->gameObject().SetActive(true);
}

}  // namespace game
