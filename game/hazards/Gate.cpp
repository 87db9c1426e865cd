/*
 * Opens a gate by disabling its collider at once, shrinking it and then deactivating it; a
 * collision only spawns an explosion.
 */
#include "game/hazards/Gate.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/hazards/Bang.h"

namespace game {

void Gate::Awake() {
    _renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    _collider = gameObject().GetComponent<engine::BoxCollider>();
}

void Gate::Open() {
    // Passable from this moment, while it still shrinks.
    if (_collider) _collider->SetEnabled(false);
    // The callback runs after the shrink, when the gate may already be destroyed, so it checks a
    // reference instead of using this.
    engine::Ref<engine::GameObject> self(gameObject());
    runtime().tweens().Scale(transform(), _openScale, _duration).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void Gate::SetColor(const engine::Color& color) {
    if (_renderer) _renderer->SetColor(color);
}

void Gate::OnCollisionAction(const engine::Vec3& collisionObjectPosition) {
    Bang::Explode(runtime(), _bangFX, collisionObjectPosition);
}

}  // namespace game
