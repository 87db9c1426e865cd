#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
std::atomic<std::uint64_t> g_transformClock{1};

// Told from the bits: these run for every level of every walk up the parents.
constexpr std::uint32_t kNegativeZero = 0x80000000u;
constexpr std::uint32_t kExponent = 0x7f800000u;
std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }
bool HasNoNegativeZero(const Vec3& v) {
    return Bits(v.x) != kNegativeZero && Bits(v.y) != kNegativeZero && Bits(v.z) != kNegativeZero;
}
bool IsFinite(const Vec3& v) {
    return (Bits(v.x) & kExponent) != kExponent && (Bits(v.y) & kExponent) != kExponent &&
           (Bits(v.z) & kExponent) != kExponent;
}

bool IsIdentity(const Quat& q) {
    constexpr Quat kIdentity = Quat::Identity();
    return std::memcmp(&q, &kIdentity, sizeof(Quat)) == 0;
}
}  // namespace

// Every change takes a stamp later than any before it, so the largest stamp along the parent
// chain changes whenever anything on the chain (or the chain itself) changes.
void Transform::Touch() {
    localVersion_ = g_transformClock.fetch_add(1, std::memory_order_relaxed);
    plain_ = localRotation_.x == 0.0f && localRotation_.y == 0.0f && localRotation_.z == 0.0f &&
             localRotation_.w == 1.0f && localScale_ == Vec3{1, 1, 1} && HasNoNegativeZero(localPosition_);
    MarkWorldStale();
}

void Transform::MarkWorldStale() {
    if (worldStale_) return;
    worldStale_ = true;
    positionKnown_ = false;
    for (TransformWatcher* watcher : watchers_) watcher->WorldChanged();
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
        // The product of two identities is the identity, bit for bit; most transforms are unturned.
        worldRotation_ = IsIdentity(localRotation_) && IsIdentity(parent_->worldRotation_)
                             ? localRotation_
                             : parent_->worldRotation_ * localRotation_;
        worldScale_ = Vec3::Scale(parent_->worldScale_, localScale_);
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


// For a plain transform the identity rotation and the unit scale change nothing but the sign of
// a zero, which adding a position without a negative zero then makes positive either way: the
// sum alone gives the general formula's very bits (for finite points).
Vec3 Transform::ToParent(const Vec3& local) const {
    if (plain_ && IsFinite(local)) return local + localPosition_;
    return localRotation_ * Vec3::Scale(local, localScale_) + localPosition_;
}

// Here nothing is added after the rotation, so a zero keeps whatever sign the rotation gives it:
// the identity's inverse may turn a negative zero positive, and leaves every other finite value
// (a positive zero too) as it is, as does dividing by a unit scale. Only a difference without a
// negative zero takes the short way; the points of a flat scene have many positive zeros.
Vec3 Transform::FromParent(const Vec3& inParent) const {
    const Vec3 offset = inParent - localPosition_;
    if (plain_ && IsFinite(offset) && HasNoNegativeZero(offset)) return offset;
    const Vec3 unrotated = localRotation_.Inverse() * offset;
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    Vec3 point = local;
    for (const Transform* t = this; t != nullptr; t = t->parent_) point = t->ToParent(point);
    return point;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return FromParent(parent_ != nullptr ? parent_->InverseTransformPoint(world) : world);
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

void Transform::AddWatcher(TransformWatcher& watcher) {
    if (std::find(watchers_.begin(), watchers_.end(), &watcher) == watchers_.end()) watchers_.push_back(&watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) { std::erase(watchers_, &watcher); }

std::uint64_t Transform::WorldVersion() const {
    RefreshWorld();
    return worldVersion_;
}

}  // namespace engine
