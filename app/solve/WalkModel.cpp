#include "app/solve/WalkModel.h"

#include <limits>

#include "game/scenes/LevelLayout.h"

namespace app {

namespace {
constexpr float kApart = 2 * game::layout::kUnitRadius + 0.05f;
}

Polyline::Points WalkModel::Walk(const Polyline::Points& points) {
    Polyline::Points walk;
    walk.reserve(kSteps + 1);
    const double length = Polyline::Length(points);
    // One pass along the segments, as the steps are evenly spaced along them.
    std::size_t segment = 1;
    double before = 0.0;  // the length of the segments before `segment`
    for (int step = 0; step <= kSteps; ++step) {
        const double at = length * step / kSteps;
        while (segment + 1 < points.size() && before + Polyline::Distance(points[segment - 1], points[segment]) < at) {
            before += Polyline::Distance(points[segment - 1], points[segment]);
            ++segment;
        }
        if (segment >= points.size()) {
            walk.push_back(points.empty() ? engine::Vec2{} : points.back());
            continue;
        }
        // Where the walker stands on this segment, as Polyline::PointAt finds it there.
        const double segmentLength = Polyline::Distance(points[segment - 1], points[segment]);
        const double along = at - before;
        const bool on = along <= segmentLength && segmentLength > 0.0;
        walk.push_back(on ? Polyline::Between(points[segment - 1], points[segment], static_cast<float>(along / segmentLength)) : points[segment]);
    }
    return walk;
}

engine::Vec2 WalkModel::At(const RoutePlanner::Route& route, int step) {
    if (route.walk.size() == static_cast<std::size_t>(kSteps) + 1) return route.walk[static_cast<std::size_t>(step)];
    return Polyline::PointAt(route.points, Polyline::Length(route.points) * step / kSteps);
}

bool WalkModel::Apart(const RoutePlanner::Route& a, const RoutePlanner::Route& b) {
    // At the last step both have arrived and gone into their toilets.
    for (int step = 0; step < kSteps; ++step) {
        const engine::Vec2 p = At(a, step);
        const engine::Vec2 q = At(b, step);
        const float dx = p.x - q.x;
        const float dy = p.y - q.y;
        if (dx * dx + dy * dy < kApart * kApart) return false;
    }
    return true;
}

bool WalkModel::GatesOpenInTime(const game::LevelData& level, const std::vector<const RoutePlanner::Route*>& routes) {
    using game::layout::kUnitRadius;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    for (const auto& gate : level.gates) {
        double leverTouched = kNever;
        double gateReached = kNever;
        const Polyline::Box lever(gate.lever, {game::layout::kLeverSize, game::layout::kLeverSize});
        const Polyline::Box shut(gate.at, gate.size, gate.angle);
        for (int step = 0; step <= kSteps; ++step) {
            const double t = kWalkSeconds * step / kSteps;
            for (const auto* route : routes) {
                const engine::Vec2 point = At(*route, step);
                if (lever.Distance(point) < kUnitRadius) leverTouched = std::min(leverTouched, t);
                if (shut.Distance(point) < kUnitRadius) gateReached = std::min(gateReached, t);
            }
        }
        if (gateReached < kNever && !(leverTouched < gateReached)) return false;
    }
    return true;
}

}  // namespace app
