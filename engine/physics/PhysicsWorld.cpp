#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoundsTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/ShapeTouch.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// A ray is cast only where it runs within the bounds of all colliders (widened by this much), so
// that an endless ray, or one from far away, gets the precision of a short one.
constexpr float kRayBoundsSlack = 1.0f;

btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// The values a collider's Bullet object was last built from.
struct Placement {
    std::uint64_t transformVersion = 0;
    Vec3 center;
    Vec3 size;
    float radius = 0;
    bool operator==(const Placement&) const = default;
};

Placement PlacementOf(const Collider& collider, std::uint64_t transformVersion) {
    Placement placement{transformVersion, collider.center(), {}, 0};
    switch (collider.shape()) {
        case Collider::Shape::Box:
        case Collider::Shape::Cylinder: placement.size = static_cast<const SizedCollider&>(collider).size(); break;
        case Collider::Shape::Sphere: placement.radius = static_cast<const SphereCollider&>(collider).radius(); break;
    }
    return placement;
}

constexpr std::size_t kNoContacts = static_cast<std::size_t>(-1);

}  // namespace

struct ColliderBody {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;  // registration order; never reused
    std::size_t index = 0;  // in the world's list of bodies
    std::size_t contactIndex = kNoContacts;  // in the step's list of contact-making bodies
    std::unique_ptr<btCollisionShape> shape;
    bool trigger = false;
    bool placed = false;
    Placement placement;
    std::uint64_t placedStamp = 0;  // bumped by every placement, so a kept pair result knows it still holds
    Quat rotation;  // the world rotation the basis was built from
    bool basisEqualsItself = true;  // false only for a basis with a NaN
    btVector3 reach{0, 0, 0};  // as ContactReach, kept while the collider neither turns nor changes size
    // Where the contact step looks for partners: the shape's bounds, a little wider.
    btVector3 low{0, 0, 0};
    btVector3 high{0, 0, 0};
    btCollisionObject object;
};

namespace {

ColliderBody& BodyOf(const btCollisionObject* object) { return *static_cast<ColliderBody*>(object->getUserPointer()); }

bool QuerySees(const ColliderBody& body, LayerMask mask, bool hitTriggers) {
    return (hitTriggers || !body.trigger) && IsInMask(body.collider->gameObject().layer(), mask);
}

// A unit upright cylinder (radius 0.5, depth 1) as a hull of many sides, scaled per axis to the
// collider's world size: an oval seen from the camera.
std::unique_ptr<btCollisionShape> MakeCylinder() {
    auto hull = std::make_unique<btConvexHullShape>();
    const btVector3* corners = UnitCylinderCorners();
    for (int i = 0; i < kCylinderSides; ++i) {
        hull->addPoint(btVector3(corners[i].x(), corners[i].y(), -0.5f), false);
        hull->addPoint(btVector3(corners[i].x(), corners[i].y(), 0.5f), false);
    }
    hull->recalcLocalAabb();
    hull->setMargin(0.0f);  // as boxes: no rounding beyond the drawn outline
    return hull;
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider) {
    if (collider.shape() == Collider::Shape::Sphere) return std::make_unique<btSphereShape>(0.5f);
    if (collider.shape() == Collider::Shape::Cylinder) return MakeCylinder();
    auto box = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
    // No rounding margin: boxes keep sharp corners, so rays and contacts see the exact size.
    box->setMargin(0.0f);
    return box;
}

// Where a ray segment first enters a sphere, as a fraction of the segment; false when it misses
// or starts inside.
bool EnterSphere(const Vec3& start, const Vec3& direction, float length, const Vec3& centre, float radius,
                 float& fraction) {
    const Vec3 fromCentre = start - centre;
    const float along = Dot(fromCentre, direction);
    const float outside = fromCentre.SquaredLength() - radius * radius;
    const float discriminant = along * along - outside;
    if (outside <= 0.0f || discriminant < 0.0f) return false;
    const float distance = -along - std::sqrt(discriminant);
    if (distance < 0.0f || distance > length) return false;
    fraction = distance / length;
    return true;
}

// Keeps the nearest hit; every candidate is offered (the closest fraction is never lowered), so
// that an exact tie goes to the earlier collider whatever order the tree is walked in. Boxes and
// spheres are offered as solved exactly; other shapes come through Bullet's convex cast.
class NearestRayHit final : public btCollisionWorld::RayResultCallback {
public:
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        ColliderBody& body = BodyOf(result.m_collisionObject);
        Offer(body, result.m_hitFraction,
              normalInWorldSpace ? result.m_hitNormalLocal : body.object.getWorldTransform().getBasis() * result.m_hitNormalLocal);
        return m_closestHitFraction;
    }

    void Offer(ColliderBody& body, btScalar fraction, const btVector3& normal) {
        if (best_ == nullptr || fraction < fraction_ || (fraction == fraction_ && body.serial < best_->serial)) {
            best_ = &body;
            fraction_ = fraction;
            normal_ = normal;
        }
    }

    ColliderBody* best() const { return best_; }
    float fraction() const { return fraction_; }
    Vec3 normal() const { return FromBullet(normal_).Normalized(); }

private:
    ColliderBody* best_ = nullptr;
    btScalar fraction_ = 1;
    btVector3 normal_{0, 0, 0};
};

// Where a ray segment first enters a box body, as a fraction of the segment, with the face's
// normal; false when it misses or starts inside (or on a face), as Bullet's cast does.
bool EnterBox(const ColliderBody& body, const Vec3& start, const Vec3& direction, float length, float& fraction, btVector3& normal) {
    const btTransform& placed = body.object.getWorldTransform();
    const btVector3 half = static_cast<const btBoxShape&>(*body.shape).getImplicitShapeDimensions();
    const btVector3 origin = placed.invXform(ToBullet(start));
    const btVector3 along = placed.getBasis().transpose() * ToBullet(direction);
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == btScalar(0)) {
            if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return false;
            continue;
        }
        float near = (-half[axis] - origin[axis]) / along[axis];
        float far = (half[axis] - origin[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) enter = near, enterAxis = axis;
        leave = std::min(leave, far);
    }
    if (enterAxis < 0 || enter > leave || !(enter > 0.0f) || enter > length) return false;
    btVector3 face(0, 0, 0);
    face[enterAxis] = along[enterAxis] > 0 ? btScalar(-1) : btScalar(1);
    normal = placed.getBasis() * face;
    fraction = enter / length;
    return true;
}

// Whether a probe touches one shape (Bullet's general pair test, for shapes decided nowhere else).
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    explicit OverlapCollector(bool& touching) : touching_(touching) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*, int,
                             int) override {
        // Closest-point algorithms also report shapes that are near but apart.
        if (point.getDistance() <= 0.0f) touching_ = true;
        return 0;
    }

private:
    bool& touching_;
};

struct Bounds {
    btVector3 low;
    btVector3 high;
};

Bounds BoundsOf(const Vec3& a, const Vec3& b) {
    Bounds bounds{ToBullet(a), ToBullet(a)};
    bounds.low.setMin(ToBullet(b));
    bounds.high.setMax(ToBullet(b));
    return bounds;
}

// Whether a segment touches a sphere or a box body (ends and faces included), exactly; empty for
// other shapes.
std::optional<bool> SegmentTouchesShape(const ColliderBody& body, const Vec3& a, const Vec3& b) {
    const btTransform& placed = body.object.getWorldTransform();
    if (body.collider->shape() == Collider::Shape::Sphere) {
        const btVector3 p = ToBullet(a);
        const btVector3 along = ToBullet(b) - p;
        const btVector3 toCentre = placed.getOrigin() - p;
        const btScalar length2 = along.length2();
        const btScalar t = length2 > 0 ? std::clamp(toCentre.dot(along) / length2, btScalar(0), btScalar(1)) : btScalar(0);
        const btScalar radius = static_cast<const btSphereShape&>(*body.shape).getRadius();
        return (p + along * t - placed.getOrigin()).length2() <= radius * radius;
    }
    if (body.collider->shape() == Collider::Shape::Box) {
        const btVector3 half = static_cast<const btBoxShape&>(*body.shape).getImplicitShapeDimensions();
        const btVector3 from = placed.invXform(ToBullet(a));
        const btVector3 along = placed.invXform(ToBullet(b)) - from;
        btScalar enter = 0;
        btScalar leave = 1;
        for (int axis = 0; axis < 3; ++axis) {
            if (along[axis] == btScalar(0)) {
                if (from[axis] < -half[axis] || from[axis] > half[axis]) return false;
                continue;
            }
            btScalar near = (-half[axis] - from[axis]) / along[axis];
            btScalar far = (half[axis] - from[axis]) / along[axis];
            if (near > far) std::swap(near, far);
            enter = std::max(enter, near);
            leave = std::min(leave, far);
            if (enter > leave) return false;
        }
        return true;
    }
    return std::nullopt;
}

// Whether a sphere touches (or overlaps) a sphere or a box body, exactly; empty for other shapes.
std::optional<bool> SphereTouches(const ColliderBody& body, const Vec3& centre, float radius) {
    const btTransform& placed = body.object.getWorldTransform();
    if (body.collider->shape() == Collider::Shape::Sphere) {
        const float reach = radius + static_cast<const btSphereShape&>(*body.shape).getRadius();
        return (ToBullet(centre) - placed.getOrigin()).length2() <= reach * reach;
    }
    if (body.collider->shape() == Collider::Shape::Box) {
        const btVector3 half = static_cast<const btBoxShape&>(*body.shape).getImplicitShapeDimensions();
        const btVector3 local = placed.invXform(ToBullet(centre));
        const btVector3 nearest(std::clamp(local.x(), -half.x(), half.x()), std::clamp(local.y(), -half.y(), half.y()),
                                std::clamp(local.z(), -half.z(), half.z()));
        return (local - nearest).length2() <= radius * radius;
    }
    return std::nullopt;
}

// The stretch [enter, leave] of the ray inside the box [low, high], within [0, maxDistance];
// false when there is none.
bool StretchInside(const Vec3& origin, const Vec3& direction, const Vec3& low, const Vec3& high, float maxDistance,
                   float& enter, float& leave) {
    enter = 0.0f;
    leave = maxDistance;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {low.x, low.y, low.z};
    const float hi[3] = {high.x, high.y, high.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0.0f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float toLow = (lo[axis] - o[axis]) / d[axis];
        float toHigh = (hi[axis] - o[axis]) / d[axis];
        if (toLow > toHigh) std::swap(toLow, toHigh);
        enter = std::max(enter, toLow);
        leave = std::min(leave, toHigh);
    }
    return enter <= leave;
}

struct PairKey {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    auto operator<=>(const PairKey&) const = default;
};

struct TouchingPair {
    PairKey key;
    ColliderBody* first = nullptr;
    ColliderBody* second = nullptr;
};

// A pair that Bullet's test decided, with the placements it was decided for.
struct TestedPair {
    PairKey key;
    std::uint64_t firstStamp = 0;
    std::uint64_t secondStamp = 0;
    bool touching = false;
};

struct TriggerContact {
    Ref<Collider> first;
    Ref<Collider> second;
};

bool BothTakePart(const Ref<Collider>& a, const Ref<Collider>& b) {
    return a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled();
}

// Index loop and checks before every call: a callback may add components, or disable, destroy
// or move either collider.
void Notify(const Ref<Collider>& self, const Ref<Collider>& other) {
    if (!BothTakePart(self, other)) return;
    GameObject& object = self->gameObject();
    const Ref<GameObject> objectRef(object);
    for (std::size_t i = 0; objectRef && i < object.components().size(); ++i) {
        if (!BothTakePart(self, other)) return;
        Behaviour& behaviour = *object.components()[i];
        if (behaviour.isActiveAndEnabled()) behaviour.OnTriggerEnter(*other);
    }
}

// Bullet's pools start at room for 4096 pairs, written through at once (about 4 MB). Nothing here
// keeps a pair: the broadphase makes none, and a pair test takes one algorithm and one manifold
// and gives them back, so a few of each do; a pool that runs out falls back on the heap. The
// tools start threads for every level they play, so the pools' size is paid thousands of times.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 8;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 8;
    return info;
}

// Bullet's pair test needs a collision world for its dispatcher and pools, none of the world's
// objects: a test takes an algorithm and a manifold and gives both back. So one world per thread,
// made at its first test, serves every physics world there; making one for each (the tools play
// thousands of games, most of which never ask Bullet) cost more than the tests.
btCollisionWorld& PairTestWorld() {
    struct PairTests {
        btDefaultCollisionConfiguration configuration{SmallPools()};
        btCollisionDispatcher dispatcher{&configuration};
        btNullPairCache noPairs;
        btDbvtBroadphase broadphase{&noPairs};  // holds nothing; the world's constructor asks for one
        btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    };
    thread_local PairTests tests;
    return tests.world;
}

// Hears whether Bullet's pair test finds a point where two shapes touch.
class TouchingPoint final : public btCollisionWorld::ContactResultCallback {
public:
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*, int,
                             int) override {
        // Closest-point algorithms also report shapes that are near but apart.
        if (point.getDistance() <= 0.0f) found = true;
        return 0;
    }
    bool found = false;
};

PlacedShape ShapeOf(const ColliderBody& body) {
    const btTransform& placed = body.object.getWorldTransform();
    switch (body.collider->shape()) {
        case Collider::Shape::Box:
            return {Collider::Shape::Box, &placed, static_cast<const btBoxShape&>(*body.shape).getImplicitShapeDimensions()};
        case Collider::Shape::Cylinder: return {Collider::Shape::Cylinder, &placed, body.shape->getLocalScaling()};
        case Collider::Shape::Sphere: break;
    }
    const btScalar radius = static_cast<const btSphereShape&>(*body.shape).getRadius();
    return {Collider::Shape::Sphere, &placed, btVector3(radius, radius, radius)};
}

// Room around a shape's bounds for rounding: the bounds only pick the pairs that are tested.
constexpr btScalar kBoundsSlack = 1e-3f;

// Half the size of the shape's bounds, as placed (its turn and size; not where it is).
btVector3 ContactReach(const ColliderBody& body) {
    const PlacedShape shape = ShapeOf(body);
    btVector3 reach = shape.extent;
    if (shape.kind == Collider::Shape::Cylinder) reach *= btScalar(0.5);  // the hull fits half its box
    if (shape.kind != Collider::Shape::Sphere) reach = shape.placed->getBasis().absolute() * reach;
    return reach + btVector3(kBoundsSlack, kBoundsSlack, kBoundsSlack);
}

bool SameBits(const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof(Quat)) == 0; }


}  // namespace

struct PhysicsWorld::Impl {
    Impl() { probe.setCollisionShape(&probeShape); }

    // Queries read every collider's bounds, so the colliders that changed are placed first, in
    // registration order, and the query table hears of those placed since the last query.
    void Sync() {
        if (!anyPending) return;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            if (pending[i] == 0) continue;
            ColliderBody& body = *bodies[i];
            if ((pending[i] & kPlace) != 0) PlaceAgain(body);
            if ((pending[i] & kBounds) != 0) everyBound.Set(i, body.low, body.high);
            pending[i] = 0;
        }
        anyPending = false;
    }

    // The bodies a query may see whose bounds meet [low, high], in registration order: a
    // superset of those the query's own test then finds, since every shape lies within its bounds.
    std::vector<ColliderBody*>& Candidates(const btVector3& low, const btVector3& high, LayerMask mask, bool hitTriggers) {
        found.clear();
        everyBound.Meeting(low, high, found);
        candidates.clear();
        for (const std::size_t index : found) {
            if (QuerySees(*bodies[index], mask, hitTriggers)) candidates.push_back(bodies[index].get());
        }
        return candidates;
    }

    // Reads the transform's version, which also brings its world values up to date: the
    // transform then tells of its next change.
    void PlaceAgain(ColliderBody& body) {
        pending[body.index] &= static_cast<std::uint8_t>(~kPlace);
        const Placement placement = PlacementOf(*body.collider, body.collider->transform().WorldVersion());
        if (body.placed && placement == body.placement) return;
        Place(body, placement);
        body.placed = true;
        const btVector3& origin = body.object.getWorldTransform().getOrigin();
        body.low = origin - body.reach;
        body.high = origin + body.reach;
        pending[body.index] |= kBounds;
        if (body.contactIndex != kNoContacts) bounds.Set(body.contactIndex, body.low, body.high);
    }

    // The lists of contact-making colliders, made again after a collider came, went or changed
    // its trigger or contact flag.
    void ListContactBodies() {
        taking.clear();
        bounds.Clear();
        triggers.clear();
        for (auto& owned : bodies) {
            ColliderBody* body = owned.get();
            body->contactIndex = kNoContacts;
            if (!body->collider->makesContacts()) continue;
            body->contactIndex = taking.size();
            if (body->trigger) triggers.push_back(taking.size());
            bounds.Add(body->low, body->high);
            taking.push_back(body);
        }
        contactListsStale = false;
    }

    void Place(ColliderBody& body, const Placement& placement) {
        // A new version need not move anything (a tween that sets the same position): a kept pair
        // result then still holds.
        auto& shape = static_cast<btConvexInternalShape&>(*body.shape);
        const btVector3 originBefore = body.object.getWorldTransform().getOrigin();
        const btMatrix3x3 basisBefore = body.object.getWorldTransform().getBasis();
        const btVector3 dimensionsBefore = shape.getImplicitShapeDimensions();
        // Only a cylinder is scaled; the others keep the unit scaling they were made with.
        const bool scaled = body.collider->shape() == Collider::Shape::Cylinder;
        const btVector3 scalingBefore = scaled ? shape.getLocalScaling() : btVector3(1, 1, 1);
        const bool turned = SetShape(body);
        body.placement = placement;
        const bool resized = !(shape.getImplicitShapeDimensions() == dimensionsBefore) ||
                             (scaled && !(shape.getLocalScaling() == scalingBefore));
        const btTransform& after = body.object.getWorldTransform();
        // An unturned basis is the very one it was, which equals itself unless it holds a NaN.
        if (turned) body.basisEqualsItself = after.getBasis() == after.getBasis();
        const bool basisSame = turned ? after.getBasis() == basisBefore : body.basisEqualsItself;
        if (!(after.getOrigin() == originBefore) || !basisSame || resized) body.placedStamp = ++placements;
        if (turned || resized) body.reach = ContactReach(body);
    }

    // Returns whether the rotation is new. Most colliders move without turning, and the same
    // rotation gives the same basis, so the basis is built only for a new one.
    static bool SetShape(ColliderBody& body) {
        const Collider& collider = *body.collider;
        const Transform& transform = collider.transform();
        // A collider at its object's origin sits at the object's position, which the transform
        // keeps once worked out; only an offset one needs the walk up the parents.
        const Vec3 origin = collider.center() == Vec3{} ? transform.position() : transform.TransformPoint(collider.center());
        const Quat rotation = transform.rotation();
        const bool turned = !body.placed || !SameBits(rotation, body.rotation);
        if (turned) {
            body.rotation = rotation;
            body.object.setWorldTransform(btTransform(ToBullet(rotation), ToBullet(origin)));
        } else {
            body.object.setWorldTransform(btTransform(body.object.getWorldTransform().getBasis(), ToBullet(origin)));
        }
        switch (collider.shape()) {
            case Collider::Shape::Box: {
                const Vec3 half = static_cast<const BoxCollider&>(collider).WorldHalfExtents();
                static_cast<btBoxShape&>(*body.shape).setImplicitShapeDimensions(ToBullet(half));
                break;
            }
            case Collider::Shape::Cylinder: {
                const Vec3 half = static_cast<const CylinderCollider&>(collider).WorldHalfExtents();
                body.shape->setLocalScaling(ToBullet(half * 2.0f));
                break;
            }
            case Collider::Shape::Sphere:
                static_cast<btSphereShape&>(*body.shape).setUnscaledRadius(static_cast<const SphereCollider&>(collider).WorldRadius());
                break;
        }
        return turned;
    }

    // Pairs of colliders that make contacts, at least one a trigger, on different objects, whose
    // shapes touch now, in order of their registration. Only the contact-making colliders that
    // changed are placed again (the others at the next query); the bounds are read from a copy
    // side by side (the bodies themselves lie all over the heap), and only pairs whose bounds
    // meet are tested.
    void FindTouchingPairs() {
        if (contactListsStale) ListContactBodies();
        if (anyPending) {
            for (std::size_t i = 0; i < pending.size(); ++i) {
                if ((pending[i] & kPlace) != 0 && bodies[i]->contactIndex != kNoContacts) PlaceAgain(*bodies[i]);
            }
        }
        touching.clear();
        for (const std::size_t i : triggers) {
            meeting.clear();
            bounds.Meeting(i, meeting);
            for (const std::size_t j : meeting) {
                // A pair of triggers is met from its earlier one only.
                if (j == i || (taking[j]->trigger && j < i)) continue;
                if (Touch(*taking[i], *taking[j])) {
                    ColliderBody* a = taking[std::min(i, j)];
                    ColliderBody* b = taking[std::max(i, j)];
                    touching.push_back({{a->serial, b->serial}, a, b});
                }
            }
        }
        std::sort(touching.begin(), touching.end(), [](const auto& x, const auto& y) { return x.key < y.key; });
        tested.swap(testedNow);
        testedNow.clear();
    }

    // Bodies whose bounds meet.
    bool Touch(ColliderBody& a, ColliderBody& b) {
        if (&a.collider->gameObject() == &b.collider->gameObject()) return false;
        if (const std::optional<bool> exact = ShapesTouch(ShapeOf(a), ShapeOf(b))) return *exact;
        return TouchByBullet(a, b);
    }

    // Bullet's pair test is costly and depends on the two placements alone, so a pair neither of
    // whose colliders moved since the last step keeps its answer.
    bool TouchByBullet(ColliderBody& a, ColliderBody& b) {
        const PairKey key{a.serial, b.serial};
        const auto kept = std::find_if(tested.begin(), tested.end(), [&](const TestedPair& pair) { return pair.key == key; });
        if (kept != tested.end() && kept->firstStamp == a.placedStamp && kept->secondStamp == b.placedStamp) {
            testedNow.push_back(*kept);
            return kept->touching;
        }
        TouchingPoint point;
        PairTestWorld().contactPairTest(&a.object, &b.object, point);
        testedNow.push_back({key, a.placedStamp, b.placedStamp, point.found});
        return point.found;
    }

    // Diffs this step's pairs against the previous step's; Refs are taken before any callback runs.
    void CollectEnteredPairs() {
        for (const TouchingPair& pair : touching) {
            if (std::binary_search(previous.begin(), previous.end(), pair.key)) continue;
            contacts.push_back({Ref<Collider>(pair.first->collider), Ref<Collider>(pair.second->collider)});
        }
        previous.clear();
        for (const TouchingPair& pair : touching) previous.push_back(pair.key);
    }

    void DeliverContacts() {
        // Taken out first, so that a Step called from a callback starts with its own list.
        std::vector<TriggerContact> delivering;
        delivering.swap(contacts);
        for (const TriggerContact& contact : delivering) {
            Notify(contact.first, contact.second);
            Notify(contact.second, contact.first);
        }
        delivering.clear();
        if (contacts.empty()) contacts.swap(delivering);  // keep the capacity
    }

    bool SegmentTouchesByBullet(ColliderBody& body, const Vec3& a, const Vec3& b) {
        // Either end within the shape, or the segment through it (a cast from inside sees nothing,
        // so it runs both ways).
        for (const Vec3& end : {a, b}) {
            probeShape.setUnscaledRadius(1e-4f);
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(end)));
            bool inside = false;
            OverlapCollector collector(inside);
            PairTestWorld().contactPairTest(&probe, &body.object, collector);
            if (inside) return true;
        }
        if (a == b) return false;
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
            NearestRayHit nearest;
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), ToBullet(from)),
                                            btTransform(btQuaternion::getIdentity(), ToBullet(to)), &body.object, body.shape.get(),
                                            body.object.getWorldTransform(), nearest);
            if (nearest.best() != nullptr) return true;
        }
        return false;
    }

    std::vector<std::unique_ptr<ColliderBody>> bodies;  // in registration order
    // What each body (as `bodies`) still needs: placing again (its transform or shape changed
    // since it was placed, or it is new), telling the query table (placed since the last query;
    // a step places contact-making colliders, and most frames ask no query).
    static constexpr std::uint8_t kPlace = 1;
    static constexpr std::uint8_t kBounds = 2;
    std::vector<std::uint8_t> pending;
    bool anyPending = false;
    bool contactListsStale = true;
    std::uint64_t nextSerial = 0;

    btSphereShape probeShape{0.5f};
    btCollisionObject probe;
    BoundsTable everyBound;  // as `bodies`: where queries look for candidates
    std::vector<std::size_t> found;  // scratch of the queries
    std::vector<ColliderBody*> candidates;

    std::vector<ColliderBody*> taking;  // the colliders that make contacts, in registration order
    std::vector<TouchingPair> touching;
    std::vector<PairKey> previous;
    std::vector<TriggerContact> contacts;
    BoundsTable bounds;  // as `taking`
    std::vector<std::size_t> meeting;  // scratch of the pair search
    std::vector<std::size_t> triggers;  // where the triggers are in `taking`
    std::vector<TestedPair> tested;  // Bullet's answers of the last step
    std::vector<TestedPair> testedNow;
    std::uint64_t placements = 0;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    layerNames_[kDefaultLayer] = "Default";
    layerNames_[kIgnoreRaycastLayer] = "Ignore Raycast";
}

// A collider that outlives the world (its runtime is going) must not tell it of changes.
PhysicsWorld::~PhysicsWorld() {
    for (auto& body : impl_->bodies) {
        body->collider->world_ = nullptr;
        body->collider->body_ = nullptr;
    }
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) layerNames_[static_cast<std::size_t>(layer)] = std::move(name);
}

const std::string& PhysicsWorld::LayerName(int layer) const {
    static const std::string kUnnamed;
    return layer >= 0 && layer < kLayerCount ? layerNames_[static_cast<std::size_t>(layer)] : kUnnamed;
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (layerNames_[static_cast<std::size_t>(layer)] == name) return layer;
    }
    return -1;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_ != nullptr) return;
    auto& bodies = impl_->bodies;
    auto body = std::make_unique<ColliderBody>();
    body->collider = &collider;
    body->serial = ++impl_->nextSerial;
    body->index = bodies.size();
    body->trigger = collider.isTrigger();
    body->shape = MakeShape(collider);
    body->object.setCollisionShape(body->shape.get());
    body->object.setUserPointer(body.get());
    collider.world_ = this;
    collider.body_ = body.get();
    bodies.push_back(std::move(body));
    impl_->pending.push_back(Impl::kPlace);
    impl_->everyBound.Add();
    impl_->anyPending = true;
    impl_->contactListsStale = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.world_ != this) return;
    auto& bodies = impl_->bodies;
    const std::size_t index = collider.body_->index;
    bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(index));
    impl_->pending.erase(impl_->pending.begin() + static_cast<std::ptrdiff_t>(index));
    impl_->everyBound.Erase(index);
    for (std::size_t i = index; i < bodies.size(); ++i) bodies[i]->index = i;
    impl_->contactListsStale = true;
    collider.world_ = nullptr;
    collider.body_ = nullptr;
}

void PhysicsWorld::Moved(Collider& collider) {
    impl_->pending[collider.body_->index] |= Impl::kPlace;
    impl_->anyPending = true;
}

void PhysicsWorld::FlagsChanged(Collider& collider) {
    collider.body_->trigger = collider.isTrigger();
    impl_->contactListsStale = true;
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->bodies.size(); }

void PhysicsWorld::Sync() { impl_->Sync(); }

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit) {
    Sync();
    const Vec3 direction = ray.direction.Normalized();
    if (impl_->bodies.empty() || direction == Vec3{} || !(maxDistance > 0.0f)) return false;
    btVector3 low;
    btVector3 high;
    impl_->everyBound.Union(low, high);
    const Vec3 slack{kRayBoundsSlack, kRayBoundsSlack, kRayBoundsSlack};
    float enter = 0.0f;
    float leave = 0.0f;
    if (!StretchInside(ray.origin, direction, FromBullet(low) - slack, FromBullet(high) + slack, maxDistance, enter,
                       leave)) {
        return false;
    }
    // Cast only the stretch within the bounds (it starts outside every collider, as the ray does).
    const Vec3 start = ray.origin + direction * enter;
    const Vec3 end = ray.origin + direction * leave;
    const float length = leave - enter;
    const Bounds segment = BoundsOf(start, end);
    const auto& candidates = impl_->Candidates(segment.low, segment.high, mask, queriesHitTriggers);
    NearestRayHit nearest;
    const btTransform from(btQuaternion::getIdentity(), ToBullet(start));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(end));
    for (ColliderBody* candidate : candidates) {
        float fraction = 0.0f;
        btVector3 normal(0, 0, 0);
        switch (candidate->collider->shape()) {
            case Collider::Shape::Box:
                if (EnterBox(*candidate, start, direction, length, fraction, normal)) nearest.Offer(*candidate, fraction, normal);
                break;
            case Collider::Shape::Sphere: {
                const Vec3 centre = FromBullet(candidate->object.getWorldTransform().getOrigin());
                const float radius = static_cast<const btSphereShape&>(*candidate->shape).getRadius();
                if (EnterSphere(start, direction, length, centre, radius, fraction)) nearest.Offer(*candidate, fraction, normal);
                break;
            }
            case Collider::Shape::Cylinder:
                btCollisionWorld::rayTestSingle(from, to, &candidate->object, candidate->shape.get(), candidate->object.getWorldTransform(),
                                                nearest);
                break;
        }
    }
    ColliderBody* body = nearest.best();
    if (body == nullptr) return false;
    hit.distance = enter + nearest.fraction() * (leave - enter);
    hit.point = ray.origin + direction * hit.distance;
    hit.normal = nearest.normal();
    if (body->collider->shape() == Collider::Shape::Sphere) {
        hit.normal = (hit.point - FromBullet(body->object.getWorldTransform().getOrigin())).Normalized();
    }
    hit.collider = body->collider;
    return true;
}

bool PhysicsWorld::Linecast(const Vec3& from, const Vec3& to, LayerMask mask, RaycastHit* hit) {
    const Vec3 line = to - from;
    const float length = line.Length();
    if (!(length > 0.0f)) return false;
    RaycastHit local;
    return Raycast(Ray{from, line / length}, length, mask, hit != nullptr ? *hit : local);
}

bool PhysicsWorld::SegmentTouches(const Vec3& a, const Vec3& b, LayerMask mask) {
    Sync();
    if (impl_->bodies.empty()) return false;
    const Bounds segment = BoundsOf(a, b);
    const auto& candidates = impl_->Candidates(segment.low, segment.high, mask, queriesHitTriggers);
    for (ColliderBody* candidate : candidates) {
        const std::optional<bool> touches = SegmentTouchesShape(*candidate, a, b);
        if (touches ? *touches : impl_->SegmentTouchesByBullet(*candidate, a, b)) return true;
    }
    return false;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& centre, float radius, LayerMask mask) {
    Sync();
    std::vector<Collider*> found;
    if (impl_->bodies.empty() || !(radius >= 0.0f)) return found;
    const btVector3 reach(radius, radius, radius);
    const auto& candidates = impl_->Candidates(ToBullet(centre) - reach, ToBullet(centre) + reach, mask, queriesHitTriggers);
    // Spheres and boxes are decided exactly here; Bullet's general test would run its penetration
    // solver on every overlap, and the ground under everything always overlaps. Candidates come
    // in registration order, and so does the answer.
    bool probeReady = false;
    for (ColliderBody* body : candidates) {
        std::optional<bool> touches = SphereTouches(*body, centre, radius);
        if (!touches) {
            if (!probeReady) {
                impl_->probeShape.setUnscaledRadius(radius);
                impl_->probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
                probeReady = true;
            }
            bool touching = false;
            OverlapCollector collector(touching);
            PairTestWorld().contactPairTest(&impl_->probe, &body->object, collector);
            touches = touching;
        }
        if (*touches) found.push_back(body->collider);
    }
    return found;
}

void PhysicsWorld::Step(float /*fixedDeltaSeconds*/) {
    impl_->FindTouchingPairs();
    impl_->CollectEnteredPairs();
    impl_->DeliverContacts();
}

}  // namespace engine
