#include "app/solve/WalkModel.h"

#include <limits>

#include "game/content/LevelLayout.h"

namespace app {

namespace {

constexpr double kWalkSeconds = 2.0;
constexpr int kSteps = 50;
constexpr float kApart = 2 * game::layout::kUnitRadius + 0.05f;

}  // namespace

bool WalkModel::Plausible(const game::LevelData& level, const std::vector<const RoutePlanner::Route*>& routes) {
    using game::layout::kUnitRadius;
    std::vector<double> lengths;
    for (const auto* route : routes) lengths.push_back(Polyline::Length(route->points));
    constexpr double kNever = std::numeric_limits<double>::infinity();
    std::vector<double> leverTouched(level.gates.size(), kNever);
    std::vector<double> gateReached(level.gates.size(), kNever);
    std::vector<engine::Vec2> at(routes.size());
    for (int step = 0; step <= kSteps; ++step) {
        const double t = kWalkSeconds * step / kSteps;
        for (std::size_t u = 0; u < routes.size(); ++u) at[u] = Polyline::PointAt(routes[u]->points, lengths[u] * t / kWalkSeconds);
        for (std::size_t a = 0; a < at.size(); ++a) {
            for (std::size_t b = a + 1; b < at.size(); ++b) {
                if (step < kSteps && Polyline::Distance(at[a], at[b]) < kApart) return false;
            }
        }
        for (std::size_t g = 0; g < level.gates.size(); ++g) {
            const auto& gate = level.gates[g];
            for (const auto& point : at) {
                if (Polyline::BoxDistance(point, gate.lever, {game::layout::kLeverSize, game::layout::kLeverSize}) < kUnitRadius) {
                    leverTouched[g] = std::min(leverTouched[g], t);
                }
                if (Polyline::BoxDistance(point, gate.at, gate.size, gate.angle) < kUnitRadius) gateReached[g] = std::min(gateReached[g], t);
            }
        }
    }
    for (std::size_t g = 0; g < level.gates.size(); ++g) {
        if (gateReached[g] < kNever && !(leverTouched[g] < gateReached[g])) return false;
    }
    return true;
}

}  // namespace app
