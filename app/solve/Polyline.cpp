/*
 * Measures distances between points, boxes, segments and lines for the route search. The functions
 * are static and keep no state. Length, PointAt and Resampled share the same segment-by-segment
 * measure, so a distance taken from Length can be handed to PointAt. Gap compares by index and is
 * meaningful when both inputs come from Resampled with the same count.
 */
#include "app/solve/Polyline.h"

#include <algorithm>
#include <cmath>

namespace app {

float Polyline::Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

double Polyline::Length(const Points& points) {
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

engine::Vec2 Polyline::PointAt(const Points& points, double distance) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double segment = Distance(points[i - 1], points[i]);
        // The second test skips repeated points, where the division would be 0 / 0.
        if (distance <= segment && segment > 0.0) {
            const auto f = static_cast<float>(distance / segment);
            return {points[i - 1].x + (points[i].x - points[i - 1].x) * f, points[i - 1].y + (points[i].y - points[i - 1].y) * f};
        }
        distance -= segment;
    }
    return points.empty() ? engine::Vec2{} : points.back();
}

float Polyline::BoxDistance(engine::Vec2 point, engine::Vec2 centre, engine::Vec2 size, float angleDegrees) {
    const float a = angleDegrees * 3.14159265f / 180.0f;
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    // Turns the offset back by the box's angle, so the box can be treated as upright. With a box 2
    // wide turned 90 degrees, an offset of (0, 2) becomes lx = 2, ly = 0, which is 1 outside.
    const float lx = dx * std::cos(a) + dy * std::sin(a);
    const float ly = -dx * std::sin(a) + dy * std::cos(a);
    return std::hypot(std::max(std::abs(lx) - size.x / 2, 0.0f), std::max(std::abs(ly) - size.y / 2, 0.0f));
}

float Polyline::SegmentDistance(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b) {
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float squared = ex * ex + ey * ey;
    // A segment of zero length counts as the point a.
    const float f = squared > 0 ? std::clamp(((point.x - a.x) * ex + (point.y - a.y) * ey) / squared, 0.0f, 1.0f) : 0.0f;
    return Distance(point, {a.x + ex * f, a.y + ey * f});
}

Polyline::Points Polyline::Resampled(const Points& points, int count) {
    const double length = Length(points);
    Points samples;
    // With a count of 1 the divisor stays 1, and the single sample is the line's start.
    for (int i = 0; i < count; ++i) samples.push_back(PointAt(points, length * i / std::max(1, count - 1)));
    return samples;
}

float Polyline::Gap(const Points& a, const Points& b) {
    float gap = 0.0f;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) gap = std::max(gap, Distance(a[i], b[i]));
    return gap;
}

}  // namespace app
