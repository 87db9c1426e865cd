/*
 * Splits a path into its names and walks the object trees depth first, moving on to the next name
 * each time one matches. Nothing is kept between calls, so each search sees the world as it is
 * then.
 */
#include "app/session/NamedObjects.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace app {

namespace {

std::vector<std::string> Parts(const std::string& path) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        // Without a further slash the length becomes huge and substr stops at the end of the text.
        // "A/B" gives A and B, and an empty path gives one empty name.
        const auto slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

engine::GameObject* Search(engine::GameObject& object, const std::vector<std::string>& parts, std::size_t part, bool includeInactive) {
    if (!includeInactive && !object.activeSelf()) return nullptr;
    const auto& children = object.transform().children();
    if (object.name() == parts[part]) {
        if (part + 1 == parts.size()) return &object;
        for (engine::Transform* child : children) {
            if (auto* found = Search(child->gameObject(), parts, part + 1, includeInactive)) return found;
        }
    }
    // Looks for the same name further down, which is what lets parts lie any depth apart: for
    // "A/B" with A over X over B, X fails to match and its children are still tried for B.
    for (engine::Transform* child : children) {
        if (auto* found = Search(child->gameObject(), parts, part, includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace

engine::GameObject* NamedObjects::Find(const engine::World& world, const std::string& path, bool includeInactive) {
    const std::vector<std::string> parts = Parts(path);
    for (const auto& root : world.roots()) {
        if (auto* found = Search(*root, parts, 0, includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace app
