#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/ExpectNear.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Quat;
using engine::Ray;
using engine::RaycastHit;
using engine::SphereCollider;
using engine::Vec3;

// Passed as the largest distance, it puts no limit on a ray.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// An absolute bound, whatever the size of the number. At 1001.5, the largest distance expected
// below, neighbouring floats are about 0.00006 apart, so there the result may be off by one step
// but not by two.
constexpr float kTolerance = 1e-4f;

using testing_support::ExpectNear;

// A runtime with helpers to place colliders and ask the physics world about them.
struct Scene {
    GameObject& Object(const std::string& name, const Vec3& position) {
        GameObject& object = rt.world().CreateObject(name);
        object.transform().SetPosition(position);
        return object;
    }
    // The size is the full edge length, so the default box reaches 0.5 to each side of its centre:
    // one placed at z 2 has its near face at 1.5, the distance several cases below expect.
    BoxCollider& Box(const std::string& name, const Vec3& position, const Vec3& size = {1, 1, 1}) {
        return Object(name, position).AddComponent<BoxCollider>(size);
    }
    SphereCollider& Sphere(const std::string& name, const Vec3& position, float radius = 0.5f) {
        return Object(name, position).AddComponent<SphereCollider>(radius);
    }

    // Name of the object hit, or "" for no hit.
    std::string RayHits(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                        engine::LayerMask mask = engine::kAllLayers) {
        RaycastHit hit;
        if (!physics().Raycast(Ray{origin, direction}, maxDistance, mask, hit)) return "";
        // A miss is told apart by the empty name, so objects placed in a scene need a name that is
        // not empty.
        return hit.collider->gameObject().name();
    }
    std::vector<std::string> Overlaps(const Vec3& centre, float radius, engine::LayerMask mask = engine::kAllLayers) {
        std::vector<std::string> names;
        // The names keep the order in which the query returned the colliders; they are not sorted,
        // so callers can check that order.
        for (Collider* c : physics().OverlapSphere(centre, radius, mask)) names.push_back(c->gameObject().name());
        return names;
    }

    engine::PhysicsWorld& physics() { return rt.physics(); }
    engine::Runtime rt;
};

// Deriving from Scene lets the test bodies call its helpers directly. GoogleTest builds a new
// fixture for each test, so no collider is left over from another one.
class PhysicsQueries : public ::testing::Test, public Scene {};

TEST_F(PhysicsQueries, RaycastReportsTheNearestHitAlongTheRay) {
    Box("far", {0, 0, 5});
    Sphere("side", {3, 0, 0});
    Box("near", {0, 0, 2});  // registered last: nearness, not order, must decide

    struct RayCase {
        const char* name;
        Vec3 origin;
        Vec3 direction;
        float maxDistance;
        // Empty when the ray should miss; distance is then not looked at.
        const char* expected;
        // In world units, not in multiples of the direction's length: the direction {0, 0, 10}
        // still gives 1.5.
        float distance;
    };
    // The box near spans z 1.5 to 2.5 and far spans 4.5 to 5.5. A ray from z 2 starts inside near,
    // passes out of it without a hit and meets far after 4.5 - 2 = 2.5; from the face at 1.5 it
    // takes 3.0. The sphere side, at x 3 with radius 0.5, is met at 2.5. A ray at y 0.6 runs above
    // both boxes, whose tops are at 0.5.
    const RayCase cases[] = {
        {"NearestInDepth", {0, 0, 0}, {0, 0, 1}, kInfinity, "near", 1.5f},
        {"DirectionNeedNotBeUnitLength", {0, 0, 0}, {0, 0, 10}, kInfinity, "near", 1.5f},
        {"ShortOfTheFirstFace", {0, 0, 0}, {0, 0, 1}, 1.4f, "", 0},
        {"JustReachingTheFirstFace", {0, 0, 0}, {0, 0, 1}, 1.6f, "near", 1.5f},
        {"StartingInsideSkipsThatCollider", {0, 0, 2}, {0, 0, 1}, kInfinity, "far", 2.5f},
        {"StartingOnTheSurfaceSkipsThatCollider", {0, 0, 1.5f}, {0, 0, 1}, kInfinity, "far", 3.0f},
        {"PointingAway", {0, 0, 0}, {0, 0, -1}, kInfinity, "", 0},
        {"Sideways", {0, 0, 0}, {1, 0, 0}, 100.0f, "side", 2.5f},
        {"PassingBeside", {0, 0.6f, 0}, {0, 0, 1}, kInfinity, "", 0},
        {"FromFarOutside", {0, 0, -1000}, {0, 0, 1}, kInfinity, "near", 1001.5f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = physics().Raycast(Ray{c.origin, c.direction}, c.maxDistance, engine::kAllLayers, hit);
        // Ends the test on a mismatch, because after a miss there is no collider to read in the
        // lines below.
        ASSERT_EQ(found, std::string(c.expected) != "");
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, kTolerance);
        // The direction is normalised here because the rows may give it another length, while
        // distance counts world units.
        ExpectNear(hit.point, c.origin + c.direction.Normalized() * c.distance);
    }
}

TEST(PhysicsColliders, FollowPositionRotationAndLossyScale) {
    struct ShapeCase {
        const char* name;
        // Must put the collider on an object named "it", which the loop below looks for.
        std::function<void(Scene&)> build;
        Vec3 origin;
        Vec3 direction;
        float distance;
        Vec3 normal;
    };
    // The turned box points a corner at the ray, 0.7071 from its centre; at y 0.2 the slanted side
    // lies 0.2 further, hence 3 - 0.7071 + 0.2. Scale 4 makes the box reach 2 each way, so its
    // face is at x 8, and 8.2 is still under it. Scale -3 gives the sphere radius 1.5, met at 5 -
    // 1.5 = 3.5. A ray 0.3 off the middle of a sphere of radius 0.5 meets it sqrt(0.25 - 0.09) =
    // 0.4 before the centre, at 2.6, with normal {0.3, -0.4, 0} / 0.5.
    const ShapeCase cases[] = {
        {"BoxRotatedAboutZ",
         [](Scene& t) { t.Box("it", {3, 0, 0}).transform().SetLocalEulerAngles({0, 0, 45}); },
         {0, 0.2f, 0}, {1, 0, 0}, 3.0f - 0.70710678f + 0.2f, Vec3{-1, 1, 0}.Normalized()},
        {"BoxScaledPerAxisAlongX",
         [](Scene& t) { t.Box("it", {10, 0, 0}).transform().SetLocalScale({4, 1, 1}); },
         {0, 0, 0}, {1, 0, 0}, 8.0f, {-1, 0, 0}},
        {"BoxScaledPerAxisIsWideAcrossY",
         [](Scene& t) { t.Box("it", {10, 0, 0}).transform().SetLocalScale({4, 1, 1}); },
         {8.2f, -5, 0}, {0, 1, 0}, 4.5f, {0, -1, 0}},
        {"NegativeScaleCountsAsItsSize",
         [](Scene& t) { t.Box("it", {5, 0, 0}).transform().SetLocalScale({-2, 1, 1}); },
         {0, 0, 0}, {1, 0, 0}, 4.0f, {-1, 0, 0}},
        {"ChildOfScaledParent",
         [](Scene& t) {
             GameObject& parent = t.Object("parent", {0, 0, 0});
             parent.transform().SetLocalScale({2, 2, 2});
             GameObject& child = parent.CreateChild("it");
             // The parent's scale doubles offset and size alike: local z 3 becomes world z 6 and
             // the box reaches 1 each way, so its near face is at 5.
             child.transform().SetLocalPosition({0, 0, 3});
             child.AddComponent<BoxCollider>();
         },
         {0, 0, 0}, {0, 0, 1}, 5.0f, {0, 0, -1}},
        {"CentreIsScaledAndRotatedWithTheObject",
         [](Scene& t) {
             GameObject& object = t.Object("it", {0, 0, 0});
             object.transform().SetLocalEulerAngles({0, 90, 0});  // local +x points to world -z
             object.transform().SetLocalScale({2, 2, 2});
             // The offset of 2 along local x becomes 4 by the scale and points to world -z by the
             // turn. The box then spans z -5 to -3, and the ray from -10 meets it after 5.
             object.AddComponent<BoxCollider>(Vec3{1, 1, 1}, Vec3{2, 0, 0});
         },
         {0, 0, -10}, {0, 0, 1}, 5.0f, {0, 0, -1}},
        {"SphereRadiusTakesTheLargestScaleAxis",
         [](Scene& t) { t.Sphere("it", {0, 0, 5}).transform().SetLocalScale({1, -3, 1}); },
         {0, 0, 0}, {0, 0, 1}, 3.5f, {0, 0, -1}},
        {"SphereHitOffCentre", [](Scene& t) { t.Sphere("it", {0, 3, 0}); }, {0.3f, 0, 0}, {0, 1, 0}, 2.6f,
         {0.6f, -0.8f, 0}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row, since the colliders of earlier rows would otherwise stand in
        // the ray's way.
        Scene scene;
        c.build(scene);
        RaycastHit hit;
        ASSERT_TRUE(scene.physics().Raycast(Ray{c.origin, c.direction}, kInfinity, engine::kAllLayers, hit));
        EXPECT_EQ(hit.collider->gameObject().name(), "it");
        EXPECT_NEAR(hit.distance, c.distance, kTolerance);
        ExpectNear(hit.normal, c.normal);
    }
}

TEST_F(PhysicsQueries, LinecastStopsAtItsEnd) {
    Box("box", {0, 0, 2});
    RaycastHit hit;
    // The end point is the limit: the line stops at z 1.4, short of the face at 1.5.
    EXPECT_FALSE(physics().Linecast({0, 0, 0}, {0, 0, 1.4f}, engine::kAllLayers, &hit));
    ASSERT_TRUE(physics().Linecast({0, 0, 0}, {0, 0, 3}, engine::kAllLayers, &hit));
    ExpectNear(hit.point, {0, 0, 1.5f});
    // The distance is in world units and not a share of the line: 1.5 on a line of length 3, not
    // 0.5.
    EXPECT_NEAR(hit.distance, 1.5f, kTolerance);
    ExpectNear(hit.normal, {0, 0, -1});
    // The line may run in the other direction too, and the hit may be left out when only yes or no
    // matters.
    EXPECT_TRUE(physics().Linecast({0, 0, 4}, {0, 0, 0}, engine::kAllLayers));
    // Start and end are the same point, which gives no direction to follow; this must count as a
    // miss.
    EXPECT_FALSE(physics().Linecast({0, 0, 0}, {0, 0, 0}, engine::kAllLayers));
}

TEST_F(PhysicsQueries, RaysMeetTheSidesOfLongBoxesAndOvals) {
    // A slab far longer than it is deep, met a short way along its long side: Bullet's own
    // convex cast misses it at some heights.
    Box("slab", {14.25f, 0, 0.1f}, {19.5f, 55, 0.8f});
    for (const float y : {-20.0f, -6.0f, 0.0f, 6.0f, 20.0f}) {
        RaycastHit hit;
        ASSERT_TRUE(physics().Linecast({4.4f, y, -0.05f}, {4.6f, y, -0.05f}, engine::kAllLayers, &hit)) << y;
        ExpectNear(hit.point, {4.5f, y, -0.05f});
        ExpectNear(hit.normal, {-1, 0, 0});
    }
    Object("oval", {0, 10, 0}).AddComponent<engine::CylinderCollider>(Vec3{2, 1, 1});
    EXPECT_EQ(RayHits({-3, 10, 0}, {1, 0, 0}), "oval");
    EXPECT_EQ(RayHits({0.9f, 10.45f, -3}, {0, 0, 1}), "") << "inside the oval's bounds, beside the oval";
}

TEST_F(PhysicsQueries, ASegmentTouchesWhatItCrossesStartsInEndsInOrMeetsAtAFace) {
    Box("box", {0, 0, 0});  // -0.5 .. 0.5
    Box("diamond", {10, 0, 0}).transform().SetLocalEulerAngles({0, 0, 45});
    Sphere("ball", {20, 0, 0});
    Object("oval", {30, 0, 0}).AddComponent<engine::CylinderCollider>(Vec3{2, 1, 1});
    struct SegmentCase {
        const char* name;
        Vec3 a, b;
        bool touches;
    };
    const SegmentCase cases[] = {
        {"Through", {-2, 0, 0}, {2, 0, 0}, true},
        {"EndingInside", {-2, 0, 0}, {0, 0, 0}, true},
        {"StartingInside", {0.2f, 0, 0}, {2, 0, 0}, true},
        {"WhollyInside", {-0.2f, 0, 0}, {0.2f, 0, 0}, true},
        {"EndingOnAFace", {-2, 0, 0}, {-0.5f, 0, 0}, true},
        {"StoppingShort", {-2, 0, 0}, {-0.6f, 0, 0}, false},
        {"PassingBeside", {-2, 0.6f, 0}, {2, 0.6f, 0}, false},
        {"APointInside", {0.1f, 0.1f, 0}, {0.1f, 0.1f, 0}, true},
        {"APointOutside", {0.6f, 0, 0}, {0.6f, 0, 0}, false},
        {"PastTheTurnedCorner", {10.6f, 0.5f, 0}, {10.6f, 2, 0}, false},  // the corner at 10.707 is beside it
        {"IntoTheTurnedCorner", {10.69f, -2, 0}, {10.69f, 2, 0}, true},
        {"ThroughTheBall", {19, 0.4f, 0}, {21, 0.4f, 0}, true},
        {"BesideTheBall", {19, 0.6f, 0}, {21, 0.6f, 0}, false},
        {"ThroughTheOval", {28, 0, 0}, {32, 0, 0}, true},
        {"EndingInTheOval", {28, 0, 0}, {30, 0, 0}, true},
        {"InTheOvalsBoundsBesideIt", {30.9f, 0.45f, 0}, {30.95f, 0.48f, 0}, false},
    };
    for (const SegmentCase& c : cases) EXPECT_EQ(physics().SegmentTouches(c.a, c.b, engine::kAllLayers), c.touches) << c.name;
}

TEST_F(PhysicsQueries, OverlapSphereListsEachColliderOnceInRegistrationOrder) {
    BoxCollider& a = Box("a", {0, 0, 0});
    Sphere("b", {1, 0, 0});
    Box("c", {-1, 0, 0}, {2, 2, 2});
    Box("away", {9, 0, 0});
    // The names come in the order in which the colliders were placed. The box away, at x 9, is far
    // outside the radius of 2.
    EXPECT_EQ(Overlaps({0, 0, 0}, 2), (std::vector<std::string>{"a", "b", "c"}));
    a.SetEnabled(false);
    a.SetEnabled(true);  // enabled again: it goes to the back
    EXPECT_EQ(Overlaps({0, 0, 0}, 2), (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(PhysicsQueries, OverlapSphereTestsShapesNotBounds) {
    Box("box", {0, 0, 0});
    Box("diamond", {10, 0, 0}).transform().SetLocalEulerAngles({0, 0, 45});
    Box("room", {20, 0, 0}, {10, 10, 10});
    Sphere("ball", {30, 0, 0}, 0.2f);
    Object("oval", {40, 0, 0}).AddComponent<engine::CylinderCollider>(Vec3{2, 1, 1});

    struct OverlapCase {
        const char* name;
        Vec3 centre;
        float radius;
        std::vector<std::string> expected;
    };
    const OverlapCase cases[] = {
        {"NearACornerButApart", {0.9f, 0.9f, 0}, 0.5f, {}},
        {"ReachingTheCorner", {0.9f, 0.9f, 0}, 0.6f, {"box"}},
        {"RotatedCornerReachesFurther", {11.1f, 0, 0}, 0.45f, {"diamond"}},
        {"RotatedFaceIsWhereTheCornerWas", {10.6788f, 0.6788f, 0}, 0.45f, {}},  // face 0.46 away
        {"WhollyInsideABox", {20, 0, 0}, 0.1f, {"room"}},
        {"APointInsideABox", {20, 1, 0}, 0.0f, {"room"}},
        {"WhollyAroundASphere", {30, 0, 0}, 3.0f, {"ball"}},
        {"SpheresApart", {30.5f, 0, 0}, 0.25f, {}},
        {"SpheresMeeting", {30.5f, 0, 0}, 0.35f, {"ball"}},
        {"InAnOvalsBoundsButBesideIt", {40.9f, 0.45f, 0}, 0.05f, {}},
        {"AtAnOvalsSide", {41.02f, 0, 0}, 0.05f, {"oval"}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Overlaps(c.centre, c.radius), c.expected);
    }
}

TEST_F(PhysicsQueries, ExactTiesGoToTheEarlierRegisteredCollider) {
    BoxCollider& first = Box("first", {0, 0, 3});
    // Same place and same size as first, so both hits are at exactly the same distance and only
    // the order can decide.
    Box("second", {0, 0, 3});
    EXPECT_EQ(RayHits({0, 0, 0}, {0, 0, 1}), "first");
    // Switching it off and on registers first anew, behind second, and the tie then goes the other
    // way.
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(RayHits({0, 0, 0}, {0, 0, 1}), "second");
}

TEST_F(PhysicsQueries, LayerMasksChooseWhatAQuerySees) {
    constexpr int kBarrierLayer = 8;
    Box("barrier", {0, 0, 2}).gameObject().SetLayer(kBarrierLayer);
    Box("ignored", {0, 0, 4}).gameObject().SetLayer(engine::kIgnoreRaycastLayer);
    GameObject& plain = Box("plain", {0, 0, 6}).gameObject();

    // The mask holds one bit for each layer to be seen, so only the barrier's layer takes part
    // here.
    EXPECT_EQ(RayHits({0, 0, 0}, {0, 0, 1}, kInfinity, engine::LayerBit(kBarrierLayer)), "barrier");
    // Clears one bit of the default mask, which already leaves out the layer of the box ignored.
    // The ray then passes the boxes at z 2 and z 4 and meets plain at z 6.
    const engine::LayerMask notBarrier = engine::kDefaultRaycastLayers & ~engine::LayerBit(kBarrierLayer);
    EXPECT_EQ(RayHits({0, 0, 0}, {0, 0, 1}, kInfinity, notBarrier), "plain");
    // Starts at z 3, behind the barrier. kAllLayers includes the layer that the default mask
    // leaves out, so ignored is hit.
    EXPECT_EQ(RayHits({0, 0, 3}, {0, 0, 1}, kInfinity, engine::kAllLayers), "ignored");
    // A mask of zero has no layer in it, so nothing can be hit.
    EXPECT_EQ(RayHits({0, 0, 0}, {0, 0, 1}, kInfinity, 0), "");
    // The sphere covers z 1 to 7 and so touches the three boxes; only the mask keeps ignored off
    // the list.
    EXPECT_EQ(Overlaps({0, 0, 4}, 3, engine::kDefaultRaycastLayers), (std::vector<std::string>{"barrier", "plain"}));

    // A layer changed after the collider was enabled is honoured by the next query.
    plain.SetLayer(kBarrierLayer);
    EXPECT_EQ(Overlaps({0, 0, 4}, 3, engine::LayerBit(kBarrierLayer)), (std::vector<std::string>{"barrier", "plain"}));
}

TEST_F(PhysicsQueries, QueriesHitTriggersSettingCoversRaysLinesAndOverlaps) {
    BoxCollider& trigger = Box("trigger", {0, 0, 2});
    trigger.SetTrigger(true);
    Box("solid", {0, 0, 4});
    EXPECT_EQ(RayHits({0, 0, 0}, {0, 0, 1}), "trigger");
    EXPECT_EQ(Overlaps({0, 0, 3}, 2), (std::vector<std::string>{"trigger", "solid"}));

    physics().queriesHitTriggers = false;
    EXPECT_EQ(RayHits({0, 0, 0}, {0, 0, 1}), "solid");
    RaycastHit hit;
    ASSERT_TRUE(physics().Linecast({0, 0, 0}, {0, 0, 9}, engine::kAllLayers, &hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "solid");
    EXPECT_EQ(Overlaps({0, 0, 3}, 2), (std::vector<std::string>{"solid"}));
    EXPECT_FALSE(physics().SegmentTouches({0, 0, 1.8f}, {0, 0, 2.2f}, engine::kAllLayers)) << "inside the trigger only";
    EXPECT_TRUE(physics().SegmentTouches({0, 0, 1.8f}, {0, 0, 4}, engine::kAllLayers));

    // A collider that stops being a trigger is seen by the next query.
    trigger.SetTrigger(false);
    EXPECT_EQ(RayHits({0, 0, 0}, {0, 0, 1}), "trigger");
}

TEST(PhysicsColliders, OnlyEnabledCollidersOnActiveObjectsTakePart) {
    struct OffCase {
        const char* name;
        // Gets the runtime as well as the collider, because the rows that destroy something need
        // the world and a frame.
        std::function<void(engine::Runtime&, BoxCollider&)> switchOff;
        std::function<void(engine::Runtime&, BoxCollider&)> switchOn;  // empty: gone for good
    };
    const OffCase cases[] = {
        {"ColliderDisabled", [](auto&, BoxCollider& c) { c.SetEnabled(false); },
         [](auto&, BoxCollider& c) { c.SetEnabled(true); }},
        {"ObjectInactive", [](auto&, BoxCollider& c) { c.gameObject().SetActive(false); },
         [](auto&, BoxCollider& c) { c.gameObject().SetActive(true); }},
        {"ParentInactive", [](auto&, BoxCollider& c) { c.gameObject().parent()->SetActive(false); },
         [](auto&, BoxCollider& c) { c.gameObject().parent()->SetActive(true); }},
        {"ObjectDestroyed",
         [](engine::Runtime& rt, BoxCollider& c) {
             rt.world().Destroy(c.gameObject());
             // A frame of zero length lets the destruction be carried out before the queries,
             // without time moving on.
             rt.Frame(0.0f);
         },
         {}},
        {"ColliderDestroyed",
         [](engine::Runtime& rt, BoxCollider& c) {
             rt.world().Destroy(c);
             rt.Frame(0.0f);
         },
         {}},
    };
    for (const OffCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // A parent with the collider on its child, so that a row can switch off the parent and
        // expect the child's collider to go with it.
        GameObject& child = scene.Object("parent", {0, 0, 0}).CreateChild("box");
        child.transform().SetPosition({0, 0, 2});
        BoxCollider& box = child.AddComponent<BoxCollider>();
        // Shows that the box can be hit at first, so the miss below comes from switching it off.
        ASSERT_EQ(scene.RayHits({0, 0, 0}, {0, 0, 1}), "box");

        c.switchOff(scene.rt, box);
        EXPECT_EQ(scene.RayHits({0, 0, 0}, {0, 0, 1}), "");
        EXPECT_TRUE(scene.Overlaps({0, 0, 2}, 1).empty());
        // The collider leaves the world's list altogether; it is not just skipped by the queries.
        // It was the only one, so none remain.
        EXPECT_EQ(scene.physics().colliderCount(), 0u);
        // An empty function tests as false. In those rows box refers to a collider that has been
        // destroyed, so it must not be used again.
        if (!c.switchOn) continue;
        c.switchOn(scene.rt, box);
        EXPECT_EQ(scene.RayHits({0, 0, 0}, {0, 0, 1}), "box");
    }
}

TEST_F(PhysicsQueries, ChangesDuringAFrameAreSeenByTheNextQuery) {
    GameObject& parent = Object("parent", {0, 0, 0});
    GameObject& object = parent.CreateChild("box");
    object.transform().SetLocalPosition({0, 0, 2});
    BoxCollider& box = object.AddComponent<BoxCollider>();
    RaycastHit hit;
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
    auto distance = [&] {
        return physics().Raycast(forward, kInfinity, engine::kAllLayers, hit) ? hit.distance : -1.0f;
    };
    ASSERT_NEAR(distance(), 1.5f, kTolerance);

    object.transform().SetLocalPosition({0, 0, 4});
    EXPECT_NEAR(distance(), 3.5f, kTolerance);
    parent.transform().SetPosition({0, 0, 1});
    EXPECT_NEAR(distance(), 4.5f, kTolerance);
    parent.transform().SetRotation(Quat::AngleAxis(90, {0, 1, 0}));  // child swings to the side
    EXPECT_EQ(distance(), -1.0f);
    parent.transform().SetRotation(Quat::Identity());
    box.SetSize({1, 1, 3});
    EXPECT_NEAR(distance(), 3.5f, kTolerance);
    box.SetCenter({0, 0, -1});
    EXPECT_NEAR(distance(), 2.5f, kTolerance);

    SphereCollider& ball = Sphere("ball", {0, 0, 1.5f}, 0.1f);
    EXPECT_NEAR(distance(), 1.4f, kTolerance);
    ball.SetRadius(0.5f);
    EXPECT_NEAR(distance(), 1.0f, kTolerance);
}

// The world refreshes only the colliders whose transforms told it of a change, and a transform
// already stale tells nothing more: each case makes several changes with no query between them
// (so some transforms are still stale at the next change), then the query must see all of them.
TEST(PhysicsColliders, EveryChangeAboveAColliderIsSeenWhateverWasAskedBetween) {
    struct ChangeCase {
        const char* name;
        std::function<void(GameObject& top, GameObject& middle, GameObject& box, GameObject& elsewhere)> change;
        float distance;  // along the ray from the origin to +z; -1 for a miss
    };
    const ChangeCase cases[] = {
        {"ChildThenParent",
         [](GameObject&, GameObject& middle, GameObject& box, GameObject&) {
             box.transform().SetLocalPosition({0, 0, 3});
             middle.transform().SetLocalPosition({0, 0, 1});
         },
         3.5f},
        {"ParentThenChildThenTop",
         [](GameObject& top, GameObject& middle, GameObject& box, GameObject&) {
             middle.transform().SetLocalPosition({0, 0, 1});
             box.transform().SetLocalPosition({0, 0, 3});
             top.transform().SetLocalPosition({0, 0, 1});
         },
         4.5f},
        {"ChildAskedAboutThenTopMoves",
         [](GameObject& top, GameObject&, GameObject& box, GameObject&) {
             box.transform().SetLocalPosition({0, 0, 3});
             (void)box.transform().position();  // fresh again: it must tell of the next change
             top.transform().SetLocalPosition({0, 0, 2});
         },
         4.5f},
        {"TopScaled",
         [](GameObject& top, GameObject&, GameObject&, GameObject&) { top.transform().SetLocalScale({1, 1, 3}); },
         4.5f},
        {"TopTurnedAway",
         [](GameObject& top, GameObject&, GameObject&, GameObject&) {
             top.transform().SetLocalEulerAngles({0, 90, 0});
         },
         -1.0f},
        {"MovedUnderAnother",
         [](GameObject&, GameObject&, GameObject& box, GameObject& elsewhere) {
             box.transform().SetLocalPosition({0, 0, 3});
             box.SetParent(&elsewhere, false);
         },
         7.5f},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GameObject& top = scene.Object("top", {0, 0, 0});
        GameObject& middle = top.CreateChild("middle");
        GameObject& object = middle.CreateChild("box");
        object.transform().SetLocalPosition({0, 0, 2});
        object.AddComponent<BoxCollider>();
        GameObject& elsewhere = scene.Object("elsewhere", {0, 0, 5});
        RaycastHit hit;
        const Ray forward{{0, 0, 0}, {0, 0, 1}};
        ASSERT_TRUE(scene.physics().Raycast(forward, kInfinity, engine::kAllLayers, hit));
        ASSERT_NEAR(hit.distance, 1.5f, kTolerance);

        c.change(top, middle, object, elsewhere);
        const bool hits = scene.physics().Raycast(forward, kInfinity, engine::kAllLayers, hit);
        EXPECT_NEAR(hits ? hit.distance : -1.0f, c.distance, kTolerance);
    }
}

TEST(PhysicsLayers, NamesArePresetAndCanBeSet) {
    engine::Runtime rt;
    engine::PhysicsWorld& physics = rt.physics();
    EXPECT_EQ(physics.LayerName(engine::kDefaultLayer), "Default");
    EXPECT_EQ(physics.NameToLayer("Ignore Raycast"), engine::kIgnoreRaycastLayer);
    // -1 is the answer for a name that no layer has; an empty name gets it too and so cannot pick
    // a layer.
    EXPECT_EQ(physics.NameToLayer("Water"), -1);
    EXPECT_EQ(physics.NameToLayer(""), -1);

    physics.SetLayerName(31, "Water");
    EXPECT_EQ(physics.NameToLayer("Water"), 31);
    EXPECT_EQ(physics.LayerName(31), "Water");
    // Layers run from 0 to 31. Naming one outside that range changes nothing, as the lookup below
    // shows, and asking for the name of layer 32 gives an empty string.
    physics.SetLayerName(32, "Nowhere");
    physics.SetLayerName(-1, "Nowhere");
    EXPECT_EQ(physics.NameToLayer("Nowhere"), -1);
    EXPECT_EQ(physics.LayerName(32), "");
}

}  // namespace
