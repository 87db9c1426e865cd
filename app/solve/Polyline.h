#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace app {

// Plane geometry on drawn lines and level boxes, in world units.
class Polyline {
public:
    using Points = std::vector<engine::Vec2>;

    static float Distance(engine::Vec2 a, engine::Vec2 b);
    static double Length(const Points& points);
    // The point `distance` along the line (its last point beyond the end).
    static engine::Vec2 PointAt(const Points& points, double distance);
    // Distance from a point to a box of `size` centred on `centre`, turned by `angleDegrees` (0 inside).
    static float BoxDistance(engine::Vec2 point, engine::Vec2 centre, engine::Vec2 size, float angleDegrees = 0.0f);
    static float SegmentDistance(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b);
    // `count` points spread evenly along the line, ends included.
    static Points Resampled(const Points& points, int count);
    // The largest distance between matching points of two lines resampled alike.
    static float Gap(const Points& a, const Points& b);
    // Whether two drawn lines cross or touch anywhere; lines that end on the same point (one
    // toilet for both) do not count as crossing there.
    static bool Cross(const Points& a, const Points& b);
};

}  // namespace app
