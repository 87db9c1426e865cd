#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent. World values are
// derived on demand from the chain of parents; trees in this game are shallow.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& value);
    void SetLocalRotation(const Quat& value);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    Vec3 localEulerAngles() const { return localRotation_.ToEuler(); }
    void SetLocalScale(const Vec3& value);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& world);
    void SetRotation(const Quat& world);

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;

    // Bumped whenever this transform or any ancestor changes; lets caches (colliders) know when
    // to refresh without walking every frame.
    std::uint64_t WorldVersion() const;

private:
    friend class GameObject;
    void Touch();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::uint64_t localVersion_ = 0;
};

}  // namespace engine
