#include "app/solve/RouteCombinations.h"

#include "app/solve/Polyline.h"
#include "app/solve/WalkModel.h"

namespace app {

RouteCombinations::RouteCombinations(const std::vector<std::vector<RoutePlanner::Route>>& routes, const Rules& rules)
    : routes_(routes), fits_(routes.size(), std::vector<std::vector<char>>(routes.size())) {
    for (std::size_t a = 0; a < routes.size(); ++a) {
        for (std::size_t b = a + 1; b < routes.size(); ++b) {
            auto& table = fits_[a][b];
            table.resize(routes[a].size() * routes[b].size());
            for (std::size_t i = 0; i < routes[a].size(); ++i) {
                for (std::size_t j = 0; j < routes[b].size(); ++j) {
                    // Each test only when the ones before it let the pair fit.
                    const bool fits = !(rules.distinctToilets && routes[a][i].toilet == routes[b][j].toilet) &&
                                      !(rules.noCrossing && Polyline::Cross(routes[a][i].points, routes[b][j].points)) &&
                                      (rules.keepClashes || WalkModel::Apart(routes[a][i], routes[b][j]));
                    table[i * routes[b].size() + j] = fits ? 1 : 0;
                }
            }
        }
    }
}

bool RouteCombinations::Fits(std::size_t unit, std::size_t rank, const std::vector<std::size_t>& ranks) const {
    for (std::size_t other = 0; other < unit; ++other) {
        if (fits_[other][unit][ranks[other] * routes_[unit].size() + rank] == 0) return false;
    }
    return true;
}

bool RouteCombinations::Choose(std::size_t unit, std::size_t left, Walk& walk) const {
    constexpr long long kStepsBetweenAsks = 4096;
    // The steps are counted across totals, because one Walk serves the whole visit.
    if (++walk.steps % kStepsBetweenAsks == 0 && !walk.goOn()) return false;
    if (unit + 1 == routes_.size()) {
        // The last unit must use up what is left exactly, so a choice turns up under one total
        // only. A rank that is too high or clashes is a dead end, not a stop, hence true.
        if (left >= routes_[unit].size() || !Fits(unit, left, walk.ranks)) return true;
        walk.ranks[unit] = left;
        Choice choice;
        for (std::size_t u = 0; u < routes_.size(); ++u) choice.push_back(&routes_[u][walk.ranks[u]]);
        return walk.visit(choice);
    }
    // With three units and a total of 2, the first choice tried is ranks 0, 0, 2, then 0, 1, 1.
    for (std::size_t rank = 0; rank <= left && rank < routes_[unit].size(); ++rank) {
        if (!Fits(unit, rank, walk.ranks)) continue;
        walk.ranks[unit] = rank;
        if (!Choose(unit + 1, left - rank, walk)) return false;
    }
    return true;
}

bool RouteCombinations::Visit(const std::function<bool(const Choice&)>& visit, const std::function<bool()>& goOn) const {
    std::size_t deepest = 0;
    for (const auto& list : routes_) {
        // A unit without routes leaves no complete choice, which counts as finished, not as
        // stopped.
        if (list.empty()) return true;
        deepest += list.size() - 1;
    }
    Walk walk{visit, goOn, std::vector<std::size_t>(routes_.size(), 0)};
    for (std::size_t total = 0; total <= deepest; ++total) {
        if (!Choose(0, total, walk)) return false;
    }
    return true;
}

}  // namespace app
