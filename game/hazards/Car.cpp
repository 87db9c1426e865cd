/*
 * Drives the car with one endless tween, which a collision kills after spawning the explosion.
 */
#include "game/hazards/Car.h"

#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/hazards/Bang.h"

namespace game {

void Car::Move() {
    _tween = runtime()
                 .tweens()
                 .LocalMove(transform(), _position, static_cast<float>(_duration))
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Restart);
}

// Acts on the handle stored by Move(), so it has an effect only after that has run.
void Car::Stop() { _tween.Kill(); }

void Car::OnCollisionAction(const engine::Vec3& collisionObjectPosition) {
    Bang::Explode(runtime(), _bangTemplate, collisionObjectPosition);
    Stop();
}

}  // namespace game
