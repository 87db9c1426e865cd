#include "app/solve/Polyline.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
// What glibc's hypotf works out for finite numbers (squares exact in double), without the call:
// the planner measures millions of distances.
float Hypot(float x, float y) {
    const double dx = x;
    const double dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}
}  // namespace

float Polyline::Distance(engine::Vec2 a, engine::Vec2 b) { return Hypot(a.x - b.x, a.y - b.y); }

engine::Vec2 Polyline::Between(engine::Vec2 a, engine::Vec2 b, float f) { return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f}; }

namespace {

std::vector<float> SegmentLengths(const Polyline::Points& points) {
    std::vector<float> segments;
    for (std::size_t i = 1; i < points.size(); ++i) segments.push_back(Polyline::Distance(points[i - 1], points[i]));
    return segments;
}

double LengthOf(const std::vector<float>& segments) {
    double length = 0.0;
    for (const float segment : segments) length += segment;
    return length;
}

engine::Vec2 PointAlong(const Polyline::Points& points, const std::vector<float>& segments, double distance) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double segment = segments[i - 1];
        if (distance <= segment && segment > 0.0) {
            return Polyline::Between(points[i - 1], points[i], static_cast<float>(distance / segment));
        }
        distance -= segment;
    }
    return points.empty() ? engine::Vec2{} : points.back();
}

}  // namespace

double Polyline::Length(const Points& points) { return LengthOf(SegmentLengths(points)); }

engine::Vec2 Polyline::PointAt(const Points& points, double distance) { return PointAlong(points, SegmentLengths(points), distance); }

Polyline::Box::Box(engine::Vec2 centre, engine::Vec2 size, float angleDegrees) : centre_(centre), size_(size) {
    const float a = angleDegrees * 3.14159265f / 180.0f;
    cos_ = std::cos(a);
    sin_ = std::sin(a);
}

float Polyline::Box::Distance(engine::Vec2 point) const {
    const float dx = point.x - centre_.x;
    const float dy = point.y - centre_.y;
    const float lx = dx * cos_ + dy * sin_;
    const float ly = -dx * sin_ + dy * cos_;
    return Hypot(std::max(std::abs(lx) - size_.x / 2, 0.0f), std::max(std::abs(ly) - size_.y / 2, 0.0f));
}

float Polyline::BoxDistance(engine::Vec2 point, engine::Vec2 centre, engine::Vec2 size, float angleDegrees) {
    return Box(centre, size, angleDegrees).Distance(point);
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
    // The segments are measured once for all the samples.
    const std::vector<float> segments = SegmentLengths(points);
    const double length = LengthOf(segments);
    Points samples;
    for (int i = 0; i < count; ++i) samples.push_back(PointAlong(points, segments, length * i / std::max(1, count - 1)));
    return samples;
}

bool Polyline::Within(const Points& a, const Points& b, float most) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (Distance(a[i], b[i]) > most) return false;
    }
    return true;
}

namespace {

float Turn(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool Within(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Segments ab and cd meet (touching and overlapping included).
bool Meet(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
    const float d1 = Turn(c, d, a);
    const float d2 = Turn(c, d, b);
    const float d3 = Turn(a, b, c);
    const float d4 = Turn(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && Within(c, d, a)) || (d2 == 0 && Within(c, d, b)) || (d3 == 0 && Within(a, b, c)) || (d4 == 0 && Within(a, b, d));
}

// The line with its last point drawn back a little, so two lines into one toilet do not meet there.
Polyline::Points ShortenedEnd(const Polyline::Points& points) {
    constexpr float kBack = 1e-3f;
    Polyline::Points shortened = points;
    if (shortened.size() < 2) return shortened;
    engine::Vec2& end = shortened.back();
    const engine::Vec2 before = shortened[shortened.size() - 2];
    const float length = Polyline::Distance(before, end);
    if (length > kBack) end = {end.x + (before.x - end.x) * kBack / length, end.y + (before.y - end.y) * kBack / length};
    return shortened;
}

}  // namespace

bool Polyline::Cross(const Points& a, const Points& b) {
    const bool sameEnd = !a.empty() && !b.empty() && a.back().x == b.back().x && a.back().y == b.back().y;
    const Points p = sameEnd ? ShortenedEnd(a) : a;
    const Points q = sameEnd ? ShortenedEnd(b) : b;
    for (std::size_t i = 1; i < p.size(); ++i) {
        for (std::size_t j = 1; j < q.size(); ++j) {
            if (Meet(p[i - 1], p[i], q[j - 1], q[j])) return true;
        }
    }
    return false;
}

}  // namespace app
