/*
 * Stores a path's points with a running table of chord lengths and answers queries from both.
 * Build samples the segments in order through SegmentPoint, so lengths_ never decreases and can be
 * binary searched. PointAtFraction turns a share of the total length into a segment and a
 * parameter, then calls SegmentPoint again. Points, table and resolution_ must come from the same
 * Build, since sample indices are converted to segments by dividing by resolution_.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Below this knot spacing two points count as one; centripetal knots divide by it.
constexpr float kMinKnot = 1e-4f;

Vec3 Mix(const Vec3& a, const Vec3& b, float t) { return a * (1.0f - t) + b * t; }
}  // namespace

void PathCurve::Reserve(std::size_t pointCount, int resolution) {
    points_.reserve(pointCount);
    // Build stores (pointCount - 1) * resolution + 1 samples: 4 points at resolution 10 need 31,
    // and 41 are reserved.
    lengths_.reserve(pointCount * static_cast<std::size_t>(std::max(resolution, 1)) + 1);
}

void PathCurve::Build(const Vec3& start, const std::vector<Vec3>& waypoints, PathType type, int resolution) {
    type_ = type;
    resolution_ = std::max(resolution, 1);
    points_.clear();
    points_.push_back(start);
    points_.insert(points_.end(), waypoints.begin(), waypoints.end());
    lengths_.clear();
    lengths_.push_back(0.0);
    for (std::size_t segment = 0; segment < segmentCount(); ++segment) {
        Vec3 previous = points_[segment];
        for (int step = 1; step <= resolution_; ++step) {
            // The last step divides to exactly 1, so each segment's samples end on the point
            // itself and the next segment starts there without a gap.
            const Vec3 next = SegmentPoint(segment, static_cast<float>(step) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + static_cast<double>(Distance(previous, next)));
            previous = next;
        }
    }
}

double PathCurve::LengthTo(std::size_t index) const {
    // At resolution 10, point 2 is sample 20. An index past the end gives the whole length, and an
    // empty curve gives 0.
    const std::size_t sample = std::min(index, segmentCount()) * static_cast<std::size_t>(resolution_);
    return sample < lengths_.size() ? lengths_[sample] : 0.0;
}

Vec3 PathCurve::PointAtFraction(double fraction) const {
    if (points_.empty()) return {};
    const double length = Length();
    if (fraction >= 1.0 || length <= 0.0) return points_.back();
    const double distance = std::max(fraction, 0.0) * length;
    // The last sample at or before the distance; zero-length stretches are stepped over.
    const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    // With lengths 0, 1, 1, 3 and distance 1, the first greater entry is index 3, so sample is 2
    // and the empty stretch between 1 and 2 is skipped.
    const auto sample = static_cast<std::size_t>(std::max(after - lengths_.begin() - 1, std::ptrdiff_t{0}));
    // Rounding can bring the distance up to the full length, which leaves no following sample to
    // interpolate towards.
    if (sample + 1 >= lengths_.size()) return points_.back();
    const double stretch = lengths_[sample + 1] - lengths_[sample];
    const double within = stretch > 0.0 ? (distance - lengths_[sample]) / stretch : 0.0;
    const auto perSegment = static_cast<std::size_t>(resolution_);
    const std::size_t segment = sample / perSegment;
    // At resolution 10, sample 23 with within 0.5 is segment 2 at t = 0.35.
    const double t = (static_cast<double>(sample % perSegment) + within) / static_cast<double>(resolution_);
    return SegmentPoint(segment, static_cast<float>(t));
}

Vec3 PathCurve::SegmentPoint(std::size_t segment, float t) const {
    const Vec3& a = points_[segment];
    const Vec3& b = points_[segment + 1];
    if (t <= 0.0f) return a;
    if (t >= 1.0f) return b;
    return type_ == PathType::CatmullRom ? CatmullRom(segment, t) : Mix(a, b, t);
}

// Centripetal Catmull-Rom as a Hermite segment with tangents from non-uniform knots
// (spacing |p[i+1] - p[i]|^0.5). The ends are extended by mirroring the neighbouring point. A
// knot of zero (a repeated point) would divide by zero; it borrows the middle knot instead.
Vec3 PathCurve::CatmullRom(std::size_t segment, float t) const {
    const Vec3& p1 = points_[segment];
    const Vec3& p2 = points_[segment + 1];
    const Vec3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
    const Vec3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 * 2.0f - p1;
    const float d1 = std::sqrt(Distance(p1, p2));
    // The end points coincide, so there is no middle knot to borrow or divide by.
    if (d1 < kMinKnot) return Mix(p1, p2, t);
    float d0 = std::sqrt(Distance(p0, p1));
    float d2 = std::sqrt(Distance(p2, p3));
    if (d0 < kMinKnot) d0 = d1;
    if (d2 < kMinKnot) d2 = d1;
    // The factor d1 rescales the tangent from knot units to t in [0, 1]. With equal knots it
    // reduces to (p2 - p0) / 2.
    const Vec3 m1 = ((p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1) * d1;
    const Vec3 m2 = ((p2 - p1) / d1 - (p3 - p1) / (d1 + d2) + (p3 - p2) / d2) * d1;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return p1 * (2.0f * t3 - 3.0f * t2 + 1.0f) + m1 * (t3 - 2.0f * t2 + t) + p2 * (3.0f * t2 - 2.0f * t3) +
           m2 * (t3 - t2);
}

}  // namespace engine
