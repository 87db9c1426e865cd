#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

// A template for a subtree: Build fills a fresh, not yet live root with children and components
// and wires their references. Instantiate then makes the whole subtree live at once.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }
    void Build(GameObject& root) const { builder_(root); }

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
