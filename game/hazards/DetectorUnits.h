#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class EnemyMovement;
class Unit;

// Watches a sphere around the enemy every frame, also while the player draws; the first
// character found arms the chase, and the detector never looks again in this level.
class DetectorUnits : public engine::Behaviour {
public:
    DetectorUnits(EnemyMovement& enemyMovement, float radius);

    bool TryDetectUnit();
    Unit* TargetUnit() const { return _targetUnit.Get(); }
    float Radius() const { return _radius; }

    void Update() override { TryDetectUnit(); }

private:
    engine::Ref<EnemyMovement> _enemyMovement;
    float _radius;
    engine::Ref<Unit> _targetUnit;
};

}  // namespace game
