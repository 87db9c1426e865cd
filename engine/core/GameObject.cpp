/*
 * Maintains the object tree in two parallel forms: each object owns its children through
 * unique_ptr, while the transforms link the same objects with plain pointers. DetachChild and
 * AdoptChild change both together, and SetParent uses them, or the world's roots, to move a
 * subtree. The world hears of a change in the active state only for live objects.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {
    transform_.Touch();
}

GameObject::~GameObject() {
    // Children first, so that no child outlives the transform it points to.
    children_.clear();
    components_.clear();
}

Runtime& GameObject::runtime() const { return world_.runtime(); }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent()) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    const bool before = activeInHierarchy();
    activeSelf_ = value;
    // Under an inactive ancestor both readings are false, so flipping the flag there notifies
    // nobody.
    const bool after = activeInHierarchy();
    if (live_ && before != after) world_.OnActiveChanged(*this, after);
}

GameObject* GameObject::parent() const {
    return transform_.parent() != nullptr ? &transform_.parent()->gameObject() : nullptr;
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(world_, std::move(name));
    child->live_ = live_;
    child->layer_ = layer_;
    GameObject& ref = *child;
    AdoptChild(std::move(child));
    if (live_) world_.OnCreatedLive(ref);
    return ref;
}

void GameObject::Attach(std::unique_ptr<Behaviour> component) {
    component->gameObject_ = this;
    Behaviour& ref = *component;
    components_.push_back(std::move(component));
    // Comes last, when the component is already in the list and knows its object.
    world_.OnComponentAttached(*this, ref);
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    auto& links = transform_.children_;
    links.erase(std::remove(links.begin(), links.end(), &child.transform_), links.end());
    child.transform_.parent_ = nullptr;
    child.transform_.Touch();
    return owned;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->transform_.parent_ = &transform_;
    child->transform_.Touch();
    transform_.children_.push_back(&child->transform_);
    children_.push_back(std::move(child));
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    // Walks up from the new parent: with A above B, making B the parent of A meets A and changes
    // nothing.
    for (GameObject* p = newParent; p != nullptr; p = p->parent()) {
        if (p == this) return;  // would make a cycle
    }
    // Read while the old parent is still linked, because the restore below needs the pose from
    // before the move.
    const Vec3 worldPosition = transform_.position();
    const Quat worldRotation = transform_.rotation();
    const bool before = activeInHierarchy();
    // self is the object's only owner between the two trees; dropping it here would destroy the
    // object inside its own method.
    std::unique_ptr<GameObject> self = parent() != nullptr ? parent()->DetachChild(*this) : world_.TakeRoot(*this);
    if (!self) return;
    if (newParent != nullptr) {
        newParent->AdoptChild(std::move(self));
    } else {
        world_.AddRoot(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
    }
    const bool after = activeInHierarchy();
    if (live_ && before != after) world_.OnActiveChanged(*this, after);
}

}  // namespace engine
