#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace game {

class Unit;

// The chase: once locked onto a character, runs straight at its x and y (keeping its own depth)
// every frame while enabled, and stops when that character arrives.
class EnemyMovement : public engine::Behaviour {
public:
    EnemyMovement(float speed, engine::AudioSource* roarSound) : _speed(speed), _roarSound(roarSound) {}

    engine::Event<> StartedMovement;
    engine::Event<> StoppedMovement;

    void Init(Unit& target);
    void StartMove();
    void StopMove();

    Unit* Target() const { return _target.Get(); }
    float Speed() const { return _speed; }

    void Start() override;
    void Update() override;

private:
    engine::Ref<Unit> _target;
    engine::Subscription _targetReached;  // lasts while the mover may chase: it starts disabled
    float _speed;
    engine::Ref<engine::AudioSource> _roarSound;
};

}  // namespace game
