#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/characters/Cloud.h"
#include "game/characters/ICollision.h"

namespace game {

// A character's contact detector, on the object that holds its trigger volume. It makes the
// touched object react and then tells its own character; another character's detector touching
// it shows the fight cloud.
class UnitCollisionHandler : public engine::Behaviour, public ICollision {
public:
    explicit UnitCollisionHandler(Cloud* cloud = nullptr) : _cloud(cloud) {}

    // The first contact of this character: what it ran into, where it stood, and where the other
    // party is marked (its own place, or the point of contact for walls, rocks and gates).
    struct Hit {
        HitCause cause;
        engine::Vec3 at;
        engine::Vec3 otherAt;
    };

    engine::Event<> WasCollised;

    const std::optional<Hit>& FirstHit() const { return _firstHit; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionAction(const engine::Vec3& collisionObjectPosition) override;
    HitCause Cause() const override { return HitCause::Walker; }

private:
    void Note(HitCause cause, const engine::Vec3& otherAt);

    engine::Ref<Cloud> _cloud;
    std::optional<Hit> _firstHit;
};

}  // namespace game
