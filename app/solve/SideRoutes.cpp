#include "app/solve/SideRoutes.h"

#include <limits>

#include "app/solve/Polyline.h"
#include "app/solve/RoutePlanner.h"
#include "game/content/LevelField.h"

namespace app {

namespace {

const char* Side(bool right) { return right ? "right" : "left"; }
const char* WayName(SideRoutes::Way way) { return way == SideRoutes::Way::Inside ? "along the inside of" : "out past and back in along"; }

}  // namespace

int SideRoutes::ToiletOf(const game::LevelData& level, std::size_t unit) {
    const engine::Vec2* end = nullptr;
    for (const auto& line : level.solution) {
        if (line.unit == static_cast<int>(unit) && !line.line.empty()) end = &line.line.back();
    }
    const engine::Vec2 from = end != nullptr ? *end : level.units[unit].at;
    int nearest = -1;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t t = 0; t < level.toilets.size(); ++t) {
        if (!RoutePlanner::Accepts(level.toilets[t].gender, level.units[unit].gender)) continue;
        const float distance = Polyline::Distance(from, level.toilets[t].at);
        if (distance < nearestDistance) nearest = static_cast<int>(t), nearestDistance = distance;
    }
    return nearest;
}

std::vector<engine::Vec2> SideRoutes::Round(const game::LevelData& level, std::size_t unit, int toilet, bool right, Way way) {
    const game::LevelField field = game::LevelField::Of(level);
    const float x = way == Way::Inside ? (right ? field.Right() - kInset : field.Left() + kInset)
                                       : (right ? field.Right() + kBeyond : field.Left() - kBeyond);
    const engine::Vec2 from = level.units[unit].at;
    const engine::Vec2 to = level.toilets[static_cast<std::size_t>(toilet)].at;
    return {from, {x, from.y}, {x, to.y}, to};
}

std::vector<SideRoutes::Candidate> SideRoutes::Of(const game::LevelData& level) {
    std::vector<int> toilets;
    for (std::size_t u = 0; u < level.units.size(); ++u) {
        toilets.push_back(ToiletOf(level, u));
        if (toilets.back() < 0) return {};  // nobody can win it anyway
    }
    // The stored lines in their order, for the characters who do not go round.
    std::vector<game::LevelData::SolutionLine> stored = level.solution;
    if (stored.size() != level.units.size()) {
        stored.clear();
        for (std::size_t u = 0; u < level.units.size(); ++u) {
            stored.push_back({static_cast<int>(u), {level.units[u].at, level.toilets[static_cast<std::size_t>(toilets[u])].at}});
        }
    }
    std::vector<Candidate> candidates;
    for (const Way way : {Way::Inside, Way::Outside}) {
        for (std::size_t u = 0; u < level.units.size(); ++u) {
            for (const bool right : {false, true}) {
                Candidate candidate{way, "character " + std::to_string(u) + " " + WayName(way) + " the " + Side(right) + " side", stored};
                for (auto& line : candidate.lines) {
                    if (line.unit == static_cast<int>(u)) line.line = Round(level, u, toilets[u], right, way);
                }
                candidates.push_back(std::move(candidate));
            }
        }
        if (level.units.size() < 2) continue;
        // Everyone round at once: every choice of sides for a few characters; for more, each
        // on the side nearer its start, or all on one side.
        std::vector<std::vector<bool>> choices;
        const std::size_t n = level.units.size();
        if (n <= kMostEveryChoice) {
            for (unsigned bits = 0; bits < (1u << n); ++bits) {
                std::vector<bool> sides;
                for (std::size_t u = 0; u < n; ++u) sides.push_back((bits >> u & 1u) != 0);
                choices.push_back(std::move(sides));
            }
        } else {
            const float middle = game::LevelField::Of(level).center.x;
            std::vector<bool> nearer;
            for (const auto& unit : level.units) nearer.push_back(unit.at.x > middle);
            choices = {nearer, std::vector<bool>(n, false), std::vector<bool>(n, true)};
        }
        for (const auto& sides : choices) {
            std::string named;
            for (std::size_t u = 0; u < n; ++u) named += std::string(u == 0 ? "" : ", ") + Side(sides[u]);
            Candidate candidate{way, std::string("everyone ") + WayName(way) + " a side (" + named + ")", stored};
            for (auto& line : candidate.lines) {
                const auto u = static_cast<std::size_t>(line.unit);
                line.line = Round(level, u, toilets[u], sides[u], way);
            }
            candidates.push_back(std::move(candidate));
        }
    }
    return candidates;
}

}  // namespace app
