#pragma once

#include <LinearMath/btTransform.h>

#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

// A collider's shape as placed in the world, in the values its Bullet object was built from
// (inside engine/physics only).
struct PlacedShape {
    Collider::Shape kind;
    const btTransform* placed;
    // Box: half its edges. Cylinder: the box it fits (the scaling of the unit cylinder's hull).
    // Sphere: the radius on every axis.
    btVector3 extent;
};

// The 64-sided hull of the unit upright cylinder (radius 0.5, depth 1) that a cylinder collider
// is, scaled per axis: its sides' corners on the x-y plane, counter-clockwise.
constexpr int kCylinderSides = 64;
const btVector3* UnitCylinderCorners();

// Whether two shapes touch or overlap (a shared face or point counts), decided exactly for a
// sphere against a sphere, a box or a cylinder; empty for the other pairs of shapes.
std::optional<bool> ShapesTouch(const PlacedShape& a, const PlacedShape& b);

}  // namespace engine
