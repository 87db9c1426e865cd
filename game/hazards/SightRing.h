#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "game/hazards/EnemyMovement.h"

namespace game {

// The faint ring of an enemy's detection radius: shown while the enemy waits, so a player can
// see where not to walk, and hidden once it chases someone.
class SightRing : public engine::Behaviour {
public:
    static constexpr int kSegments = 48;

    SightRing(EnemyMovement& movement, engine::LineRenderer& ring) : _movement(movement), _ring(ring) {}

    // A closed circle of `radius` about the object's own origin, in its local space.
    static void Shape(engine::LineRenderer& ring, float radius);

    void Update() override;

private:
    engine::Ref<EnemyMovement> _movement;
    engine::Ref<engine::LineRenderer> _ring;
};

}  // namespace game
