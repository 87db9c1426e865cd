#pragma once

namespace engine {

// Collision-only world: queries and trigger contacts. (Filled in by the physics module.)
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    void Step(float fixedDeltaSeconds);
};

}  // namespace engine
