#pragma once

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

// Finds interface objects the way scripts name them: a name, or a path "A/B" for an object named
// B somewhere below one named A (any depth, any number of parts). The first match in depth-first
// order over the world's roots wins; without `includeInactive` inactive objects and everything
// below them are passed over.
class NamedObjects {
public:
    static engine::GameObject* Find(const engine::World& world, const std::string& path, bool includeInactive = false);
};

}  // namespace app
