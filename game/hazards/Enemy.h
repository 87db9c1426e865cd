#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/characters/ICollision.h"

namespace game {

class EnemyMovement;

// A chasing enemy's contact reaction and the handle the level starts and stops it by.
class Enemy final : public engine::Behaviour, public ICollision {
public:
    Enemy(EnemyMovement& enemyMovement, engine::Prefab bangTemplate);

    void StartMove();
    void StopMove();
    void OnCollisionAction(const engine::Vec3& collisionObjectPosition) override;
    HitCause Cause() const override { return HitCause::Enemy; }

    EnemyMovement* Movement() const { return _enemyMovement.Get(); }

private:
    engine::Ref<EnemyMovement> _enemyMovement;
    engine::Prefab _bangTemplate;
};

}  // namespace game
