#include "engine/physics/ShapeTouch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

const btVector3* UnitCylinderCorners() {
    static const std::array<btVector3, kCylinderSides> corners = [] {
        std::array<btVector3, kCylinderSides> made;
        for (int i = 0; i < kCylinderSides; ++i) {
            const double angle = 2.0 * M_PI * i / kCylinderSides;
            made[static_cast<std::size_t>(i)] = btVector3(static_cast<btScalar>(0.5 * std::cos(angle)),
                                                          static_cast<btScalar>(0.5 * std::sin(angle)), 0);
        }
        return made;
    }();
    return corners.data();
}

namespace {

bool SpheresTouch(const PlacedShape& a, const PlacedShape& b) {
    // As Bullet's sphere pair test measures it, so contacts land on the very same steps.
    const btScalar apart = (a.placed->getOrigin() - b.placed->getOrigin()).length();
    return apart <= a.extent.x() + b.extent.x();
}

bool SphereTouchesBox(const PlacedShape& sphere, const PlacedShape& box) {
    const btVector3 local = box.placed->invXform(sphere.placed->getOrigin());
    const btVector3& half = box.extent;
    const btVector3 nearest(std::clamp(local.x(), -half.x(), half.x()), std::clamp(local.y(), -half.y(), half.y()),
                            std::clamp(local.z(), -half.z(), half.z()));
    const btScalar radius = sphere.extent.x();
    return (local - nearest).length2() <= radius * radius;
}

// Squared distance from q to the segment [a, b] on the x-y plane.
btScalar SegmentDistance2(btScalar qx, btScalar qy, btScalar ax, btScalar ay, btScalar bx, btScalar by) {
    const btScalar ex = bx - ax;
    const btScalar ey = by - ay;
    const btScalar length2 = ex * ex + ey * ey;
    btScalar t = length2 > 0 ? ((qx - ax) * ex + (qy - ay) * ey) / length2 : 0;
    t = std::clamp(t, btScalar(0), btScalar(1));
    const btScalar dx = ax + ex * t - qx;
    const btScalar dy = ay + ey * t - qy;
    return dx * dx + dy * dy;
}

// The cylinder is a prism: its many-sided outline on the x-y plane times its depth, so the point
// nearest the sphere's centre is the outline's nearest point (the centre itself when inside) at
// the centre's depth clamped to the prism's.
bool SphereTouchesCylinder(const PlacedShape& sphere, const PlacedShape& cylinder) {
    const btVector3 local = cylinder.placed->invXform(sphere.placed->getOrigin());
    const btVector3& size = cylinder.extent;
    const btScalar halfDepth = btScalar(0.5) * size.z();
    const btScalar beyondDepth = std::max(std::fabs(local.z()) - halfDepth, btScalar(0));
    const btVector3* corners = UnitCylinderCorners();
    bool inside = true;
    btScalar outline2 = SIMD_INFINITY;
    btScalar ax = corners[kCylinderSides - 1].x() * size.x();
    btScalar ay = corners[kCylinderSides - 1].y() * size.y();
    for (int i = 0; i < kCylinderSides; ++i) {
        const btScalar bx = corners[i].x() * size.x();
        const btScalar by = corners[i].y() * size.y();
        // Counter-clockwise corners: the centre is inside while it is left of every side.
        if ((bx - ax) * (local.y() - ay) - (by - ay) * (local.x() - ax) < 0) inside = false;
        outline2 = std::min(outline2, SegmentDistance2(local.x(), local.y(), ax, ay, bx, by));
        ax = bx;
        ay = by;
    }
    const btScalar across2 = inside ? btScalar(0) : outline2;
    const btScalar radius = sphere.extent.x();
    return across2 + beyondDepth * beyondDepth <= radius * radius;
}

}  // namespace

std::optional<bool> ShapesTouch(const PlacedShape& a, const PlacedShape& b) {
    if (a.kind != Collider::Shape::Sphere && b.kind != Collider::Shape::Sphere) return std::nullopt;
    const bool aIsSphere = a.kind == Collider::Shape::Sphere;
    const PlacedShape& sphere = aIsSphere ? a : b;
    const PlacedShape& other = aIsSphere ? b : a;
    switch (other.kind) {
        case Collider::Shape::Sphere: return SpheresTouch(sphere, other);
        case Collider::Shape::Box: return SphereTouchesBox(sphere, other);
        case Collider::Shape::Cylinder: return SphereTouchesCylinder(sphere, other);
    }
    return std::nullopt;
}

}  // namespace engine
