#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vec3.h"
#include "engine/tween/TweenHandle.h"
#include "game/characters/ICollision.h"

namespace game {

// Drives from where it stands to a point of its parent's space in whole seconds, over and over
// (jumping back each time); a car that hit someone stands still for the rest of the level.
class Car : public engine::Behaviour, public ICollision {
public:
    Car(const engine::Vec3& position, int duration, engine::Prefab bangTemplate)
        : _position(position), _duration(duration), _bangTemplate(std::move(bangTemplate)) {}

    void Move();
    void Stop();
    bool Driving() const { return _tween.IsActive(); }

    void Start() override { Move(); }
    void OnCollisionAction(const engine::Vec3& collisionObjectPosition) override;
    HitCause Cause() const override { return HitCause::Car; }

private:
    engine::Vec3 _position;
    int _duration;
    engine::Prefab _bangTemplate;
    engine::TweenHandle _tween;
};

}  // namespace game
