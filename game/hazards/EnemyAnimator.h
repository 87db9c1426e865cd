#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class EnemyMovement;

// Runs while the enemy's mover runs, idles while it is stopped.
class EnemyAnimator : public engine::Behaviour {
public:
    EnemyAnimator(EnemyMovement& enemyMovement, engine::Animator* animator);

    void OnEnable() override;

private:
    void Run();
    void Idle();

    engine::Ref<EnemyMovement> _enemyMovement;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
