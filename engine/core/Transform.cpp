/*
 * Turns local position, rotation and scale into world values along the parent chain, and back. A
 * setter stores the local value, then stamps it from one shared counter and marks the subtree
 * stale; nothing is computed until a getter asks. RefreshWorld then brings the ancestors up to
 * date first, while the world position is worked out separately, on the first request for it.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Starts at 1, so no stamp equals the 0 of a transform that was never touched.
std::atomic<std::uint64_t> g_transformClock{1};
}

// Every change takes a stamp later than any before it, so the largest stamp along the parent
// chain changes whenever anything on the chain (or the chain itself) changes.
void Transform::Touch() {
    localVersion_ = g_transformClock.fetch_add(1, std::memory_order_relaxed);
    MarkWorldStale();
}

void Transform::MarkWorldStale() {
    if (worldStale_) return;
    worldStale_ = true;
    positionKnown_ = false;
    for (Transform* child : children_) child->MarkWorldStale();
}

void Transform::RefreshWorld() const {
    if (!worldStale_) return;
    if (parent_ == nullptr) {
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
        worldVersion_ = localVersion_;
    } else {
        parent_->RefreshWorld();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vec3::Scale(parent_->worldScale_, localScale_);
        // With a local stamp of 7 under a parent at 9 this gives 9; changing the child later
        // stamps it, say, 12, and the result becomes 12.
        worldVersion_ = std::max(localVersion_, parent_->worldVersion_);
    }
    worldStale_ = false;
}

void Transform::SetLocalPosition(const Vec3& value) {
    localPosition_ = value;
    Touch();
}

void Transform::SetLocalRotation(const Quat& value) {
    localRotation_ = value.Normalized();
    Touch();
}

void Transform::SetLocalScale(const Vec3& value) {
    localScale_ = value;
    Touch();
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    Vec3 p = localRotation_ * Vec3::Scale(local, localScale_) + localPosition_;
    return parent_ != nullptr ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    // Undoes TransformPoint in reverse: ancestors first, then offset, rotation and scale. An axis
    // scaled to zero cannot be inverted and yields 0 instead of dividing by zero.
    const Vec3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    const Vec3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

Vec3 Transform::position() const {
    RefreshWorld();
    if (!positionKnown_) {
        worldPosition_ = parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
        positionKnown_ = true;
    }
    return worldPosition_;
}

Quat Transform::rotation() const {
    RefreshWorld();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    RefreshWorld();
    return worldScale_;
}

void Transform::SetPosition(const Vec3& world) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quat& world) {
    SetLocalRotation(parent_ != nullptr ? parent_->rotation().Inverse() * world : world);
}

std::uint64_t Transform::WorldVersion() const {
    RefreshWorld();
    return worldVersion_;
}

}  // namespace engine
