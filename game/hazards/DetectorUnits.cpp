/*
 * Searches a sphere for a character each frame until one is found, then hands it to the chase and
 * switches itself off.
 */
#include "game/hazards/DetectorUnits.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "game/characters/Unit.h"
#include "game/hazards/EnemyMovement.h"

namespace game {

DetectorUnits::DetectorUnits(EnemyMovement& enemyMovement, float radius) : _enemyMovement(enemyMovement), _radius(radius) {}

bool DetectorUnits::TryDetectUnit() {
    for (engine::Collider* collider : runtime().physics().OverlapSphere(transform().position(), _radius, engine::kAllLayers)) {
        Unit* character = collider->gameObject().GetComponent<Unit>();
        // The query covers all layers, so colliders that belong to no character turn up too and
        // are skipped.
        if (character == nullptr) continue;
        _targetUnit = character;
        if (_enemyMovement) _enemyMovement->Init(*character);
        // Ends the per-frame search, so the first character found stays the target.
        SetEnabled(false);
        return true;
    }
    return false;
}

}  // namespace game
