#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// The first character over it flips it (once per level) and tells its gate group.
class Lever : public engine::Behaviour {
public:
    engine::Event<> _isTouch;

    void SetSprite(const engine::Sprite& sprite);
    bool Flipped() const { return _collider && !_collider->enabled(); }

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Vec3 _targetRotation{0, 0, 90};
    float _duration = 0.2f;
};

}  // namespace game
