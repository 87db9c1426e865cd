#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/characters/ICollision.h"

namespace game {

// What rocks, walls and bees share: a touch makes an explosion at the character.
class ExplodingHazard : public engine::Behaviour, public ICollision {
public:
    explicit ExplodingHazard(engine::Prefab bangFX) : _bangFX(std::move(bangFX)) {}

    void OnCollisionAction(const engine::Vec3& collisionObjectPosition) override;

private:
    engine::Prefab _bangFX;
};

}  // namespace game
