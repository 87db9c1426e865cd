#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/characters/Cloud.h"
#include "game/characters/ICollision.h"

namespace game {

// A character's contact detector, on the object that holds its trigger volume. It makes the
// touched object react and then tells its own character; another character's detector touching
// it shows the fight cloud.
class UnitCollisionHandler : public engine::Behaviour, public ICollision {
public:
    explicit UnitCollisionHandler(Cloud* cloud = nullptr) : _cloud(cloud) {}

    engine::Event<> WasCollised;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionAction(const engine::Vec3& collisionObjectPosition) override;

private:
    engine::Ref<Cloud> _cloud;
};

}  // namespace game
