#pragma once

#include <functional>
#include <vector>

#include "app/solve/RoutePlanner.h"

namespace app {

// One route per character, visited by increasing sum of their ranks. Pairs of routes whose
// walkers would meet (and, when there are toilets enough, pairs sharing a toilet; when lines may
// not cross, pairs that cross) are found once up front, so a clash cuts off every combination
// that holds it.
class RouteCombinations {
public:
    using Choice = std::vector<const RoutePlanner::Route*>;

    struct Rules {
        bool distinctToilets = false;  // no two characters to one toilet
        bool noCrossing = false;       // no two lines that cross
        bool keepClashes = false;      // keep pairs whose walkers would meet (every combination is offered)
    };

    RouteCombinations(const std::vector<std::vector<RoutePlanner::Route>>& routes, const Rules& rules);

    // Calls `visit` with every clash-free choice, cheapest first, until it returns false or
    // `goOn` (asked now and then, as long stretches may hold no clash-free choice) does; false
    // when it was stopped.
    bool Visit(const std::function<bool(const Choice&)>& visit, const std::function<bool()>& goOn) const;

private:
    bool Fits(std::size_t unit, std::size_t rank, const std::vector<std::size_t>& ranks) const;
    struct Walk {
        const std::function<bool(const Choice&)>& visit;
        const std::function<bool()>& goOn;
        std::vector<std::size_t> ranks;
        long long steps = 0;
    };
    bool Choose(std::size_t unit, std::size_t left, Walk& walk) const;

    const std::vector<std::vector<RoutePlanner::Route>>& routes_;
    // fits_[a][b][i * routes_[b].size() + j], a < b: route i of character a beside route j of b.
    std::vector<std::vector<std::vector<char>>> fits_;
};

}  // namespace app
