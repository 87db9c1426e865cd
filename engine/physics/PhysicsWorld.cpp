#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// Broadphase groups: a solid collider only pairs with triggers, so the pair cache holds just the
// pairs that can make a trigger contact; a collider without contacts pairs with nothing.
constexpr int kSolidGroup = 1;
constexpr int kTriggerGroup = 2;
constexpr int kQueryOnlyGroup = 4;  // pairs with nothing

struct BroadphaseFilter {
    int group;
    int mask;
    bool operator==(const BroadphaseFilter&) const = default;
};

BroadphaseFilter FilterOf(const Collider& collider) {
    if (!collider.makesContacts) return {kQueryOnlyGroup, 0};
    if (collider.isTrigger) return {kTriggerGroup, kSolidGroup | kTriggerGroup};
    return {kSolidGroup, kTriggerGroup};
}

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

Placement PlacementOf(const Collider& collider) {
    Placement placement{collider.transform().WorldVersion(), collider.center, {}, 0};
    switch (collider.shape()) {
        case Collider::Shape::Box: placement.size = static_cast<const BoxCollider&>(collider).size; break;
        case Collider::Shape::Cylinder: placement.size = static_cast<const CylinderCollider&>(collider).size; break;
        case Collider::Shape::Sphere: placement.radius = static_cast<const SphereCollider&>(collider).radius; break;
    }
    return placement;
}

struct ColliderBody {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;  // registration order; never reused
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    bool inWorld = false;
    bool trigger = false;
    BroadphaseFilter filter{kSolidGroup, kTriggerGroup};
    bool changedSinceStep = true;  // placed or re-added since the last step looked at contacts
    Placement placement;
};

ColliderBody& BodyOf(const btCollisionObject* object) { return *static_cast<ColliderBody*>(object->getUserPointer()); }

ColliderBody& BodyOf(const btBroadphaseProxy* proxy) {
    return BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

bool QuerySees(const ColliderBody& body, LayerMask mask, bool hitTriggers) {
    return (hitTriggers || !body.trigger) && IsInMask(body.collider->gameObject().layer(), mask);
}

// A unit upright cylinder (radius 0.5, depth 1) as a hull of many sides, scaled per axis to the
// collider's world size: an oval seen from the camera.
std::unique_ptr<btCollisionShape> MakeCylinder() {
    constexpr int kSides = 64;
    auto hull = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < kSides; ++i) {
        const double angle = 2.0 * M_PI * i / kSides;
        const auto x = static_cast<btScalar>(0.5 * std::cos(angle));
        const auto y = static_cast<btScalar>(0.5 * std::sin(angle));
        hull->addPoint(btVector3(x, y, -0.5f), false);
        hull->addPoint(btVector3(x, y, 0.5f), false);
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

// The bodies a query may see whose bounds a ray segment passes through, from the broadphase.
class RayCandidates final : public btBroadphaseRayCallback {
public:
    RayCandidates(const btVector3& from, const btVector3& to, LayerMask mask, bool hitTriggers, std::vector<ColliderBody*>& found)
        : mask_(mask), hitTriggers_(hitTriggers), found_(found) {
        btVector3 direction = to - from;
        direction.normalize();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0 ? 1 : 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        ColliderBody& body = BodyOf(proxy);
        if (QuerySees(body, mask_, hitTriggers_)) found_.push_back(&body);
        return true;
    }

private:
    LayerMask mask_;
    bool hitTriggers_;
    std::vector<ColliderBody*>& found_;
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

// The bodies a query may see whose bounds meet a box, from the broadphase.
class CandidateCollector final : public btBroadphaseAabbCallback {
public:
    CandidateCollector(LayerMask mask, bool hitTriggers, std::vector<ColliderBody*>& found)
        : mask_(mask), hitTriggers_(hitTriggers), found_(found) {}

    bool process(const btBroadphaseProxy* proxy) override {
        ColliderBody& body = BodyOf(proxy);
        if (QuerySees(body, mask_, hitTriggers_)) found_.push_back(&body);
        return true;
    }

private:
    LayerMask mask_;
    bool hitTriggers_;
    std::vector<ColliderBody*>& found_;
};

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

// A pair whose colliders both kept still since the last step keeps that step's contact points,
// which still describe it exactly; only pairs with a change go through the narrowphase again.
void NearCallbackSkippingStillPairs(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                    const btDispatcherInfo& info) {
    const bool still = !BodyOf(pair.m_pProxy0).changedSinceStep && !BodyOf(pair.m_pProxy1).changedSinceStep;
    if (still && pair.m_algorithm != nullptr) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool ChangedSinceStep(const btPersistentManifold& manifold) {
    return BodyOf(manifold.getBody0()).changedSinceStep || BodyOf(manifold.getBody1()).changedSinceStep;
}

// Bullet's pools start at room for 4096 pairs, written through at once (about 4 MB); a scene has
// a few dozen colliders, and a pool that runs out falls back on the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

bool HasTouchingPoint(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= 0.0f) return true;
    }
    return false;
}

}  // namespace

struct PhysicsWorld::Impl {
    Impl() {
        probe.setCollisionShape(&probeShape);
        dispatcher.setNearCallback(NearCallbackSkippingStillPairs);
        // Many colliders may move every step: a moving box is given room ahead (its own half
        // size), so it is reinserted in the tree, and looked at for new pairs, only now and then
        // rather than after every move. Pairs only decide what the
        // narrowphase tests, never what touches.
        broadphase.setVelocityPrediction(1.0f);
    }

    ~Impl() {
        for (auto& body : bodies) {
            if (body->inWorld) world.removeCollisionObject(&body->object);
        }
    }

    void Sync() {
        for (auto& body : bodies) SyncBody(*body);
    }

    // A step only looks for contacts, and a collider that stays without them (an area only
    // queries see, following a moving object) is brought up to date by the next query instead.
    void SyncForContacts() {
        for (auto& body : bodies) {
            const bool staysQueryOnly = !body->collider->makesContacts && body->inWorld && body->filter.mask == 0;
            if (!staysQueryOnly) SyncBody(*body);
        }
    }

    void SyncBody(ColliderBody& body) {
        const Collider& collider = *body.collider;
        const Placement placement = PlacementOf(collider);
        const bool trigger = collider.isTrigger;
        const BroadphaseFilter filter = FilterOf(collider);
        const bool moved = !body.inWorld || placement != body.placement;
        if (moved) Place(body, placement);
        if (!body.inWorld || trigger != body.trigger || filter != body.filter) {
            body.changedSinceStep = true;
            // The broadphase group decides which pairs exist, so a new trigger or contact flag
            // means re-adding.
            if (body.inWorld) world.removeCollisionObject(&body.object);
            body.trigger = trigger;
            body.filter = filter;
            world.addCollisionObject(&body.object, filter.group, filter.mask);
            body.inWorld = true;
        } else if (moved) {
            world.updateSingleAabb(&body.object);
        }
    }

    void Place(ColliderBody& body, const Placement& placement) {
        const Collider& collider = *body.collider;
        const Transform& transform = collider.transform();
        body.object.setWorldTransform(
            btTransform(ToBullet(transform.rotation()), ToBullet(transform.TransformPoint(collider.center))));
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
        body.placement = placement;
        body.changedSinceStep = true;
    }

    void FindTouchingPairs() {
        // Old points would be refreshed rather than recomputed; starting empty makes every
        // point of a changed pair describe the shapes as they are now.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            if (ChangedSinceStep(manifold)) manifold.clearManifold();
        }
        world.computeOverlappingPairs();
        dispatcher.dispatchAllCollisionPairs(broadphase.getOverlappingPairCache(), world.getDispatchInfo(), &dispatcher);
        for (auto& body : bodies) body->changedSinceStep = false;
        touching.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            if (!HasTouchingPoint(manifold)) continue;
            ColliderBody* a = &BodyOf(manifold.getBody0());
            ColliderBody* b = &BodyOf(manifold.getBody1());
            if (&a->collider->gameObject() == &b->collider->gameObject()) continue;  // an object does not touch itself
            if (a->serial > b->serial) std::swap(a, b);
            touching.push_back({{a->serial, b->serial}, a, b});
        }
        std::sort(touching.begin(), touching.end(), [](const auto& x, const auto& y) { return x.key < y.key; });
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

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<std::unique_ptr<ColliderBody>> bodies;  // in registration order
    std::uint64_t nextSerial = 0;

    btSphereShape probeShape{0.5f};
    btCollisionObject probe;
    std::vector<ColliderBody*> candidates;  // scratch of the queries

    std::vector<TouchingPair> touching;
    std::vector<PairKey> previous;
    std::vector<TriggerContact> contacts;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    layerNames_[kDefaultLayer] = "Default";
    layerNames_[kIgnoreRaycastLayer] = "Ignore Raycast";
}

PhysicsWorld::~PhysicsWorld() = default;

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
    auto& bodies = impl_->bodies;
    if (std::any_of(bodies.begin(), bodies.end(), [&](const auto& b) { return b->collider == &collider; })) return;
    auto body = std::make_unique<ColliderBody>();
    body->collider = &collider;
    body->serial = ++impl_->nextSerial;
    body->shape = MakeShape(collider);
    body->object.setCollisionShape(body->shape.get());
    body->object.setUserPointer(body.get());
    bodies.push_back(std::move(body));
}

void PhysicsWorld::Remove(Collider& collider) {
    auto& bodies = impl_->bodies;
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](const auto& b) { return b->collider == &collider; });
    if (it == bodies.end()) return;
    if ((*it)->inWorld) impl_->world.removeCollisionObject(&(*it)->object);
    bodies.erase(it);
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->bodies.size(); }

void PhysicsWorld::Sync() { impl_->Sync(); }

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit) {
    Sync();
    const Vec3 direction = ray.direction.Normalized();
    if (impl_->bodies.empty() || direction == Vec3{} || !(maxDistance > 0.0f)) return false;
    btVector3 low;
    btVector3 high;
    impl_->broadphase.getBroadphaseAabb(low, high);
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
    auto& candidates = impl_->candidates;
    candidates.clear();
    RayCandidates inBounds(ToBullet(start), ToBullet(end), mask, queriesHitTriggers, candidates);
    impl_->broadphase.rayTest(ToBullet(start), ToBullet(end), inBounds);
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

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& centre, float radius, LayerMask mask) {
    Sync();
    std::vector<Collider*> found;
    if (impl_->bodies.empty() || !(radius >= 0.0f)) return found;
    auto& overlapping = impl_->candidates;
    overlapping.clear();
    const btVector3 reach(radius, radius, radius);
    CandidateCollector candidates(mask, queriesHitTriggers, overlapping);
    impl_->broadphase.aabbTest(ToBullet(centre) - reach, ToBullet(centre) + reach, candidates);
    // Spheres and boxes are decided exactly here; Bullet's general test would run its penetration
    // solver on every overlap, and the ground under everything always overlaps.
    std::size_t kept = 0;
    bool probeReady = false;
    for (ColliderBody* body : overlapping) {
        std::optional<bool> touches = SphereTouches(*body, centre, radius);
        if (!touches) {
            if (!probeReady) {
                impl_->probeShape.setUnscaledRadius(radius);
                impl_->probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
                probeReady = true;
            }
            bool touching = false;
            OverlapCollector collector(touching);
            impl_->world.contactPairTest(&impl_->probe, &body->object, collector);
            touches = touching;
        }
        if (*touches) overlapping[kept++] = body;
    }
    overlapping.resize(kept);
    std::sort(overlapping.begin(), overlapping.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    overlapping.erase(std::unique(overlapping.begin(), overlapping.end()), overlapping.end());
    found.reserve(overlapping.size());
    for (ColliderBody* body : overlapping) found.push_back(body->collider);
    return found;
}

void PhysicsWorld::Step(float /*fixedDeltaSeconds*/) {
    impl_->SyncForContacts();
    impl_->FindTouchingPairs();
    impl_->CollectEnteredPairs();
    impl_->DeliverContacts();
}

}  // namespace engine
