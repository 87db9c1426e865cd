#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// A line or centripetal Catmull-Rom curve through points, with a table of lengths along it so
// that a point can be found by the share of the length travelled. Each segment is sampled at
// `resolution` subdivisions; between samples the table is linear in the curve parameter.
class PathCurve {
public:
    // Room for that many points, so that Build does not allocate.
    void Reserve(std::size_t pointCount, int resolution);
    // The curve through `start` and then every waypoint.
    void Build(const Vec3& start, const std::vector<Vec3>& waypoints, PathType type, int resolution);

    const std::vector<Vec3>& points() const { return points_; }
    std::size_t segmentCount() const { return points_.empty() ? 0 : points_.size() - 1; }
    double Length() const { return lengths_.empty() ? 0.0 : lengths_.back(); }
    // Length from the start to points()[index], as the table measures it.
    double LengthTo(std::size_t index) const;

    // The point at the given share of the length (clamped to [0, 1]); 1 is exactly the last point.
    Vec3 PointAtFraction(double fraction) const;
    // The point at parameter t in [0, 1] of the segment from points()[segment] to the next one;
    // exactly the points at t = 0 and t = 1.
    Vec3 SegmentPoint(std::size_t segment, float t) const;

private:
    Vec3 CatmullRom(std::size_t segment, float t) const;

    PathType type_ = PathType::Linear;
    int resolution_ = 1;
    std::vector<Vec3> points_;
    std::vector<double> lengths_;  // at every sample, segment * resolution_ + step
};

}  // namespace engine
