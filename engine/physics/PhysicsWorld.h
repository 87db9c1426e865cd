#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Collision only, no dynamics: ray, line and sphere queries over the enabled colliders, and
// trigger contacts after each fixed step.
//
// Colliders are synchronised lazily: every query and every step first refreshes the colliders
// whose transform (or an ancestor), centre, size or trigger flag changed since the last look. A
// collider tells the world of each such change as it is made, so the others are not looked at.
//
// Order: colliders are ordered by registration, that is, by when they were last enabled (a
// collider disabled and enabled again goes to the back). OverlapSphere returns colliders in
// that order, Raycast breaks exact distance ties by it, and trigger contacts are delivered pair
// by pair in that order (see Step).
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // When false, Raycast, Linecast and OverlapSphere ignore trigger colliders.
    bool queriesHitTriggers = true;

    // Layers 0 "Default" and 2 "Ignore Raycast" are named from the start. Names of
    // layers outside 0..31 are ignored and read as empty; an unknown name maps to -1.
    void SetLayerName(int layer, std::string name);
    const std::string& LayerName(int layer) const;
    int NameToLayer(std::string_view name) const;

    // The nearest collider along the ray within maxDistance (any length, also infinity), on a
    // layer in the mask. A ray that starts inside or on the surface of a collider does not hit
    // that collider; it can still hit others further on.
    bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit);
    // Raycast from `from` towards `to`, up to `to`. A zero-length line hits nothing.
    bool Linecast(const Vec3& from, const Vec3& to, LayerMask mask, RaycastHit* hit = nullptr);
    // Whether a collider on a layer in the mask touches the segment from `a` to `b` anywhere,
    // its ends included: a segment that starts or ends inside a collider, or on its face, touches
    // it. A zero-length segment is a point.
    bool SegmentTouches(const Vec3& a, const Vec3& b, LayerMask mask);
    // Every collider on a layer in the mask whose shape touches or overlaps the sphere, each
    // once, in registration order.
    std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius, LayerMask mask);

    // Finds the pairs of colliders that overlap now (shapes, not just bounds), at least one a
    // trigger, on different objects, and that did not overlap after the previous step. Once the
    // whole list is known, each pair in order of (earlier collider, later collider) is reported:
    // OnTriggerEnter(other) to every enabled behaviour of the earlier collider's object, then
    // of the later one's. Before each call both colliders must still exist and be enabled on
    // active objects, so a callback may disable, destroy or move anything.
    void Step(float fixedDeltaSeconds);

    // Called by Collider::OnEnable / OnDisable.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    std::size_t colliderCount() const;

private:
    friend class Collider;
    // A registered collider's transform, centre or size changed; its trigger or contact flag.
    void Moved(Collider& collider);
    void FlagsChanged(Collider& collider);

    struct Impl;
    void Sync();

    std::unique_ptr<Impl> impl_;
    std::array<std::string, kLayerCount> layerNames_;
};

}  // namespace engine
