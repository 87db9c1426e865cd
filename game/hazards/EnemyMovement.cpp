#include "game/hazards/EnemyMovement.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitMovement.h"

namespace game {

void EnemyMovement::Start() {
    // Begins disabled and idle; the level's walk start enables it.
    StopMove();
}

void EnemyMovement::Init(Unit& target) {
    if (_roarSound) _roarSound->Play();
    _target = target;
    if (UnitMovement* walk = target.UnitMovement()) _targetReached = walk->IsReached.Subscribe(this, &EnemyMovement::StopMove);
}

void EnemyMovement::StartMove() {
    SetEnabled(true);
    StartedMovement.Raise();
}

void EnemyMovement::StopMove() {
    StoppedMovement.Raise();
    SetEnabled(false);
    _targetReached.Release();
}

void EnemyMovement::Update() {
    // An enabled enemy without a target stays where it is.
    if (!_target) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 goal{_target->transform().position().x, _target->transform().position().y, here.z};
    const engine::Vec3 toGoal = goal - here;
    const float remaining = toGoal.Length();
    // At speed 2 and a 0.5 s frame the step is 1: from 4 away it covers a quarter of the way, from
    // 0.8 away it lands.
    const float step = _speed * runtime().time().deltaTime;
    // Lands exactly on the goal instead of overshooting it.
    transform().SetPosition(remaining <= step || remaining == 0.0f ? goal : here + toGoal * (step / remaining));
}

}  // namespace game
