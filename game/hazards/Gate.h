#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/ICollision.h"

namespace game {

// Closes a passage until its lever is flipped; a character running into it closed explodes.
class Gate : public engine::Behaviour, public ICollision {
public:
    explicit Gate(engine::Prefab bangFX) : _bangFX(std::move(bangFX)) {}

    void Open();
    void SetColor(const engine::Color& color);
    // Also false before Awake() has looked up the collider, or when the object has none.
    bool IsClosed() const { return _collider && _collider->enabled(); }

    void Awake() override;
    void OnCollisionAction(const engine::Vec3& collisionObjectPosition) override;
    // Only a closed gate can be touched: opening switches its collider off.
    HitCause Cause() const override { return HitCause::ClosedGate; }

private:
    engine::Prefab _bangFX;
    // Open() shrinks to this scale: no height, a sliver of width, reached over _duration.
    engine::Vec3 _openScale{0.07f, 0.0f, 1.0f};
    float _duration = 0.2f;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::BoxCollider> _collider;
};

}  // namespace game
