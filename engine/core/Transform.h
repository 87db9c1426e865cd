#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

class GameObject;

// Told when a transform's world placement may have changed: the transform or an ancestor moved,
// turned, scaled or changed parents. It hears once per change until the transform's world values
// are next asked for (a transform already stale is not marked again), so a watcher that reads them
// when it catches up never misses a change.
class TransformWatcher {
public:
    virtual void WorldChanged() = 0;

protected:
    ~TransformWatcher() = default;
};

// Position, rotation and scale of a game object relative to its parent. World position,
// rotation, scale and version are worked out from the chain of parents when first asked for and
// kept until this transform or an ancestor changes (a change marks the subtree below it stale),
// so objects that keep still cost nothing to ask about. The kept values are the very ones the
// walk up the parents gives, bit for bit.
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

    // A watcher is told of every later change until it is removed; it must be removed before it
    // goes away.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    friend class GameObject;
    // A change to this transform or its parent: a new version, and stale world values below.
    void Touch();
    Vec3 ToParent(const Vec3& local) const;
    Vec3 FromParent(const Vec3& inParent) const;
    void MarkWorldStale();
    void RefreshWorld() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<TransformWatcher*> watchers_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::uint64_t localVersion_ = 0;
    // Unrotated, unscaled and placed without a negative zero: moving a point to or from the
    // parent is then just the offset (see ToParent), and most parents in a scene are so.
    bool plain_ = true;

    // A stale transform has only stale transforms below it, so marking stops at the first one
    // already stale; refreshing brings the parents up to date first.
    mutable bool worldStale_ = true;
    // The position walks the whole chain, so it is worked out only when asked for; the rest
    // follows from the parent's kept values at once.
    mutable bool positionKnown_ = false;
    mutable Vec3 worldPosition_{};
    mutable Quat worldRotation_{};
    mutable Vec3 worldScale_{1, 1, 1};
    mutable std::uint64_t worldVersion_ = 0;
};

}  // namespace engine
