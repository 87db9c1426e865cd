#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Runtime;
class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }
    Runtime& runtime() const;

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // This object's own flag; activeInHierarchy also needs the flag of each ancestor to be set.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    // Live objects are part of the running world; objects still being built by a prefab are not,
    // and get no callbacks until Instantiate finishes the whole subtree.
    bool live() const { return live_; }
    bool destroyQueued() const { return destroyQueued_; }

    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    // Creates a child at the end of this object's children.
    GameObject& CreateChild(std::string name);
    // Null makes the object a root. With worldPositionStays, world position and rotation are put
    // back after the move, but scale is not.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject* parent() const;

    // T's constructor must not use gameObject(), because Attach sets the owner only afterwards.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = As<T>(c.get())) return typed;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* typed = As<T>(c.get())) found.push_back(typed);
        }
        return found;
    }

    // Depth-first, this object first, children in order. Inactive objects (and everything below
    // them) are skipped unless includeInactive.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        // The ancestors are checked once here; from this point down each object's own flag is
        // enough.
        if (includeInactive || activeInHierarchy()) CollectInChildren(found, includeInactive);
        return found;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

private:
    friend class World;

    // A class nothing derives from is told by its exact type, much cheaper than a dynamic_cast
    // that fails (which walks the component's whole class tree): searches ask every component.
    template <class T>
    static T* As(Behaviour* component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeSelf_) return;
        for (const auto& c : components_) {
            if (auto* typed = As<T>(c.get())) found.push_back(typed);
        }
        for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Behaviour> component);
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    void AdoptChild(std::unique_ptr<GameObject> child);

    // A reference cannot be reseated, so an object stays in the same world for life.
    World& world_;
    std::string name_;
    Transform transform_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool live_ = false;
    bool destroyQueued_ = false;
    bool dontDestroyOnLoad_ = false;
    std::vector<std::unique_ptr<Behaviour>> components_;
    // Holds ownership only; AdoptChild and DetachChild make the matching change in the transform's
    // list.
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
