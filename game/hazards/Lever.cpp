/*
 * Reacts to the first Unit entering the trigger and ignores other colliders. Switching the
 * collider off is also the state that Flipped() reads, so enabling it again would make the lever
 * count as unflipped.
 */
#include "game/hazards/Lever.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/characters/Unit.h"

namespace game {

void Lever::Awake() {
    _collider = gameObject().GetComponent<engine::BoxCollider>();
    _renderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void Lever::SetSprite(const engine::Sprite& sprite) {
    if (_renderer) _renderer->SetSprite(sprite);
}

void Lever::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().GetComponent<Unit>() == nullptr) return;
    // Only the first character flips it.
    if (_collider) _collider->SetEnabled(false);
    runtime().tweens().Rotate(transform(), _targetRotation, _duration).SetEase(engine::Ease::Linear);
    // Raised as the turn begins, not after its 0.2 seconds.
    _isTouch.Raise();
}

}  // namespace game
