#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace app {

// Plane geometry on drawn lines and level boxes, in world units.
class Polyline {
public:
    using Points = std::vector<engine::Vec2>;

    static float Distance(engine::Vec2 a, engine::Vec2 b);
    // The point a fraction `f` of the way from a to b.
    static engine::Vec2 Between(engine::Vec2 a, engine::Vec2 b, float f);
    static double Length(const Points& points);
    // The point `distance` along the line (its last point beyond the end).
    static engine::Vec2 PointAt(const Points& points, double distance);
    // A box of `size` centred on `centre`, turned by `angleDegrees`; its turn is worked out once
    // for the many points measured against it.
    class Box {
    public:
        Box(engine::Vec2 centre, engine::Vec2 size, float angleDegrees = 0.0f);
        // Distance from a point to the box (0 inside).
        float Distance(engine::Vec2 point) const;

    private:
        engine::Vec2 centre_;
        engine::Vec2 size_;
        float cos_;
        float sin_;
    };
    // Distance from a point to a box of `size` centred on `centre`, turned by `angleDegrees` (0 inside).
    static float BoxDistance(engine::Vec2 point, engine::Vec2 centre, engine::Vec2 size, float angleDegrees = 0.0f);
    static float SegmentDistance(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b);
    // `count` points spread evenly along the line, ends included.
    static Points Resampled(const Points& points, int count);
    // Whether every pair of matching points of two lines resampled alike is at most `most` apart.
    static bool Within(const Points& a, const Points& b, float most);
    // Whether two drawn lines cross or touch anywhere; lines that end on the same point (one
    // toilet for both) do not count as crossing there.
    static bool Cross(const Points& a, const Points& b);
};

}  // namespace app
