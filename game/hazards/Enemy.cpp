/*
 * Forwards start and stop to the enemy's movement and, on contact, spawns the explosion and halts
 * the chase.
 */
#include "game/hazards/Enemy.h"

#include "game/hazards/Bang.h"
#include "game/hazards/EnemyMovement.h"

namespace game {

Enemy::Enemy(EnemyMovement& enemyMovement, engine::Prefab bangTemplate)
    : _enemyMovement(enemyMovement), _bangTemplate(std::move(bangTemplate)) {}

void Enemy::StartMove() {
    // An empty movement reference makes this a no-op.
    if (_enemyMovement) _enemyMovement->StartMove();
}

void Enemy::StopMove() {
    if (_enemyMovement) _enemyMovement->StopMove();
}

void Enemy::OnCollisionAction(const engine::Vec3& collisionObjectPosition) {
    Bang::Explode(runtime(), _bangTemplate, collisionObjectPosition);
    StopMove();
}

}  // namespace game
