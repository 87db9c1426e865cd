#pragma once

#include "engine/math/Vec3.h"
#include "engine/tween/TweenHandle.h"
#include "game/hazards/ExplodingHazard.h"

namespace game {

// Drives from where it stands to a point of its parent's space in whole seconds, over and over
// (jumping back each time); a car that hit someone stands still for the rest of the level.
class Car : public ExplodingHazard {
public:
    Car(const engine::Vec3& position, int duration, engine::Prefab bangTemplate)
        : ExplodingHazard(std::move(bangTemplate)), _position(position), _duration(duration) {}

    void Move();
    void Stop();
    bool Driving() const { return _tween.IsActive(); }

    void Start() override { Move(); }
    void OnCollisionAction(const engine::Vec3& collisionObjectPosition) override;

private:
    engine::Vec3 _position;
    int _duration;
    engine::TweenHandle _tween;
};

}  // namespace game
