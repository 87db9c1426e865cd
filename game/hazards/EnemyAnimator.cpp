/*
 * Mirrors the movement's start and stop events in a single animator flag, listening only while
 * this behaviour is enabled.
 */
#include "game/hazards/EnemyAnimator.h"

#include "game/characters/AnimatorConstants.h"
#include "game/hazards/EnemyMovement.h"

namespace game {

EnemyAnimator::EnemyAnimator(EnemyMovement& enemyMovement, engine::Animator* animator)
    : _enemyMovement(enemyMovement), _animator(animator) {}

void EnemyAnimator::OnEnable() {
    if (!_enemyMovement) return;
    _enemyMovement->StartedMovement.Add(this, &EnemyAnimator::Run);
    _enemyMovement->StoppedMovement.Add(this, &EnemyAnimator::Idle);
}

void EnemyAnimator::OnDisable() {
    // Without a movement there is nothing to unsubscribe from, for instance when it is already
    // gone.
    if (!_enemyMovement) return;
    _enemyMovement->StartedMovement.Remove(this, &EnemyAnimator::Run);
    _enemyMovement->StoppedMovement.Remove(this, &EnemyAnimator::Idle);
}

void EnemyAnimator::Run() {
    if (_animator) _animator->SetBool(AnimatorConstants::Run, true);
}

// Idle has no flag of its own; it is simply Run set to false.
void EnemyAnimator::Idle() {
    if (_animator) _animator->SetBool(AnimatorConstants::Run, false);
}

}  // namespace game
