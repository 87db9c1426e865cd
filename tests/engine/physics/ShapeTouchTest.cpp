#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <random>

#include "engine/physics/ShapeTouch.h"

namespace {

using engine::Collider;
using engine::PlacedShape;

// The shapes as the physics world builds them, for Bullet's general pair test to judge.
std::unique_ptr<btConvexShape> BulletShape(const PlacedShape& shape) {
    switch (shape.kind) {
        case Collider::Shape::Sphere: return std::make_unique<btSphereShape>(shape.extent.x());
        case Collider::Shape::Box: {
            auto box = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
            box->setMargin(0);
            box->setImplicitShapeDimensions(shape.extent);
            return box;
        }
        case Collider::Shape::Cylinder: break;
    }
    auto hull = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < engine::kCylinderSides; ++i) {
        const btVector3& corner = engine::UnitCylinderCorners()[i];
        hull->addPoint(btVector3(corner.x(), corner.y(), -0.5f), false);
        hull->addPoint(btVector3(corner.x(), corner.y(), 0.5f), false);
    }
    hull->recalcLocalAabb();
    hull->setMargin(0);
    hull->setLocalScaling(shape.extent);
    return hull;
}

// The signed distance between two shapes by Bullet's GJK and EPA (negative when they overlap).
btScalar BulletDistance(const PlacedShape& a, const PlacedShape& b) {
    const auto shapeA = BulletShape(a);
    const auto shapeB = BulletShape(b);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(shapeA.get(), shapeB.get(), &simplex, &penetration);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = *a.placed;
    input.m_transformB = *b.placed;
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    return closest.m_hasResult ? closest.m_distance : BT_LARGE_FLOAT;
}

btTransform Placed(std::mt19937& random, bool turnedInDepth) {
    std::uniform_real_distribution<float> along(-3.0f, 3.0f);
    std::uniform_real_distribution<float> angle(-3.1f, 3.1f);
    btQuaternion turn(btVector3(0, 0, 1), angle(random));
    if (turnedInDepth) turn = btQuaternion(btVector3(1, 0.3f, 0).normalized(), angle(random)) * turn;
    return btTransform(turn, btVector3(along(random), along(random), turnedInDepth ? along(random) * 0.3f : 0.0f));
}

// Wherever the shapes are clearly apart or clearly overlapping (Bullet's iterations stop within
// a small tolerance), the exact tests and Bullet agree: spheres against spheres, boxes and ovals,
// turned about the view's axis as blocks are and about others.
TEST(ShapeTouch, AgreesWithBulletsGeneralTestAwayFromTheSurface) {
    std::mt19937 random(21);
    std::uniform_real_distribution<float> size(0.1f, 3.0f);
    int touching = 0;
    int apart = 0;
    for (Collider::Shape kind : {Collider::Shape::Sphere, Collider::Shape::Box, Collider::Shape::Cylinder}) {
        for (int i = 0; i < 3000; ++i) {
            const bool turnedInDepth = i % 2 == 1;
            const btTransform spherePlace = Placed(random, turnedInDepth);
            const btTransform otherPlace = Placed(random, turnedInDepth);
            const float radius = size(random) * 0.5f;
            const PlacedShape sphere{Collider::Shape::Sphere, &spherePlace, btVector3(radius, radius, radius)};
            btVector3 extent(size(random), size(random), size(random));
            if (kind == Collider::Shape::Sphere) extent = btVector3(extent.x(), extent.x(), extent.x());
            const PlacedShape other{kind, &otherPlace, extent};
            const btScalar distance = BulletDistance(sphere, other);
            if (std::fabs(distance) < 1e-3f) continue;
            SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(kind) << " case " << i << " distance " << distance);
            const bool expected = distance < 0;
            EXPECT_EQ(engine::ShapesTouch(sphere, other), expected);
            EXPECT_EQ(engine::ShapesTouch(other, sphere), expected);
            (expected ? touching : apart) += 1;
        }
    }
    // Both answers came up often enough to mean something.
    EXPECT_GT(touching, 1000);
    EXPECT_GT(apart, 1000);
}

TEST(ShapeTouch, SurfacesThatMeetTouchAndPairsWithoutASphereAreLeftToBullet) {
    const btTransform origin = btTransform::getIdentity();
    const btTransform right(btQuaternion::getIdentity(), btVector3(2.5f, 0, 0));
    const btTransform beyond(btQuaternion::getIdentity(), btVector3(2.5f + 1e-4f, 0, 0));
    const PlacedShape sphereRight{Collider::Shape::Sphere, &right, btVector3(0.5f, 0.5f, 0.5f)};
    const PlacedShape sphereBeyond{Collider::Shape::Sphere, &beyond, btVector3(0.5f, 0.5f, 0.5f)};
    // An oval 4 wide: its corner on the x axis is at x = 2, where the sphere's surface is.
    const PlacedShape oval{Collider::Shape::Cylinder, &origin, btVector3(4, 2, 1)};
    const PlacedShape box{Collider::Shape::Box, &origin, btVector3(2, 1, 0.5f)};
    const PlacedShape ball{Collider::Shape::Sphere, &origin, btVector3(2, 2, 2)};
    for (const PlacedShape& other : {oval, box, ball}) {
        SCOPED_TRACE(static_cast<int>(other.kind));
        EXPECT_EQ(engine::ShapesTouch(sphereRight, other), true);
        EXPECT_EQ(engine::ShapesTouch(sphereBeyond, other), false);
    }
    EXPECT_EQ(engine::ShapesTouch(box, oval), std::nullopt);
    EXPECT_EQ(engine::ShapesTouch(box, box), std::nullopt);
}

}  // namespace
