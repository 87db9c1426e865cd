#pragma once

#include <memory>

namespace engine {

class Object;

// Shared between an object and every Ref to it; the object clears it when it is deleted.
struct ObjectLink {
    Object* target = nullptr;
};

// Base of everything a Ref can point to: game objects and their components.
class Object {
public:
    Object() : link_(std::make_shared<ObjectLink>(ObjectLink{this})) {}
    virtual ~Object() { link_->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectLink>& Link() const { return link_; }

private:
    std::shared_ptr<ObjectLink> link_;
};

}  // namespace engine
