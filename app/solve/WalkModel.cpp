#include "app/solve/WalkModel.h"

#include <limits>

#include "game/scenes/LevelLayout.h"

namespace app {

namespace {
constexpr float kApart = 2 * game::layout::kUnitRadius + 0.05f;
}

engine::Vec2 WalkModel::At(const RoutePlanner::Route& route, int step) {
    return Polyline::PointAt(route.points, Polyline::Length(route.points) * step / kSteps);
}

bool WalkModel::Apart(const RoutePlanner::Route& a, const RoutePlanner::Route& b) {
    // At the last step both have arrived and gone into their toilets.
    for (int step = 0; step < kSteps; ++step) {
        if (Polyline::Distance(At(a, step), At(b, step)) < kApart) return false;
    }
    return true;
}

bool WalkModel::GatesOpenInTime(const game::LevelData& level, const std::vector<const RoutePlanner::Route*>& routes) {
    using game::layout::kUnitRadius;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    for (const auto& gate : level.gates) {
        double leverTouched = kNever;
        double gateReached = kNever;
        for (int step = 0; step <= kSteps; ++step) {
            const double t = kWalkSeconds * step / kSteps;
            for (const auto* route : routes) {
                const engine::Vec2 point = At(*route, step);
                if (Polyline::BoxDistance(point, gate.lever, {game::layout::kLeverSize, game::layout::kLeverSize}) < kUnitRadius) {
                    leverTouched = std::min(leverTouched, t);
                }
                if (Polyline::BoxDistance(point, gate.at, gate.size, gate.angle) < kUnitRadius) gateReached = std::min(gateReached, t);
            }
        }
        if (gateReached < kNever && !(leverTouched < gateReached)) return false;
    }
    return true;
}

}  // namespace app
