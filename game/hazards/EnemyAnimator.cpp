#include "game/hazards/EnemyAnimator.h"

#include "game/characters/AnimatorConstants.h"
#include "game/hazards/EnemyMovement.h"

namespace game {

EnemyAnimator::EnemyAnimator(EnemyMovement& enemyMovement, engine::Animator* animator)
    : _enemyMovement(enemyMovement), _animator(animator) {}

void EnemyAnimator::OnEnable() {
    if (!_enemyMovement) return;
    Subscribe(_enemyMovement->StartedMovement, &EnemyAnimator::Run);
    Subscribe(_enemyMovement->StoppedMovement, &EnemyAnimator::Idle);
}

void EnemyAnimator::Run() {
    if (_animator) _animator->SetBool(AnimatorConstants::Run, true);
}

// Idle has no flag of its own; it is simply Run set to false.
void EnemyAnimator::Idle() {
    if (_animator) _animator->SetBool(AnimatorConstants::Run, false);
}

}  // namespace game
