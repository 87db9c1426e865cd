#include "app/solve/RoutePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "app/solve/RouteGrid.h"
#include "app/solve/WalkModel.h"

namespace app {

namespace {

constexpr float kDetourSpacing = 1.2f;
constexpr float kSameRoute = 0.35f;  // routes closer than this everywhere are one route
constexpr std::size_t kMostGates = 3;
constexpr int kSamples = 12;
constexpr float kOpenedByOthers = 8.0f;
constexpr float kNeverOpened = 1000.0f;
constexpr float kDetourCost = 0.5f;  // a detour ranks after the direct route of the same cost
constexpr float kRoomiest = 0.6f;    // the clearance of the roomiest profile, which lever tours take

struct ProfileChoice {
    RouteGrid::Profile profile;
    float bias;  // added to every route's score: prefer roomy routes that keep out of sight
};

std::vector<ProfileChoice> Profiles(const game::LevelData& level) {
    std::vector<ProfileChoice> choices;
    const std::size_t gates = std::min(level.gates.size(), kMostGates);
    for (std::uint32_t open = 0; open < (1u << gates); ++open) {
        // The tightest clearance leaves a character (radius 0.4) next to nothing to spare.
        for (const float clearance : {kRoomiest, 0.47f, 0.42f}) {
            for (const bool avoidSight : {true, false}) {
                if (!avoidSight && level.enemies.empty()) continue;
                const float bias = (0.6f - clearance) * 20.0f + (avoidSight ? 0.0f : 3.0f);
                choices.push_back({{clearance, avoidSight, open}, bias});
            }
        }
    }
    return choices;
}

}  // namespace

bool RoutePlanner::Accepts(game::ToiletGender toilet, game::Gender unit) {
    // The enums are compared by number, so both must give the genders the same values.
    return toilet == game::ToiletGender::Universal || static_cast<int>(toilet) == static_cast<int>(unit);
}

std::vector<engine::Vec2> RoutePlanner::Waypoints(const game::LevelData& level) {
    std::vector<engine::Vec2> points;
    for (const auto& gate : level.gates) points.push_back(gate.lever);
    // Half of the 9:16 view's width, less a margin. A view 10 high gives 2.2125, hence columns at
    // -2.2125, -1.0125, 0.1875 and 1.3875 from the centre.
    const float halfWidth = level.viewHeight * 9.0f / 32.0f - 0.6f;
    const float halfHeight = level.viewHeight / 2 - 0.6f;
    // The small allowance keeps a last row that rounding in the repeated additions pushes just
    // past the limit.
    for (float y = -halfHeight; y <= halfHeight + 1e-3f; y += kDetourSpacing) {
        for (float x = -halfWidth; x <= halfWidth + 1e-3f; x += kDetourSpacing) {
            points.push_back({level.viewCenter.x + x, level.viewCenter.y + y});
        }
    }
    return points;
}

std::vector<std::vector<std::size_t>> RoutePlanner::LeverOrders(std::size_t gates) {
    std::vector<std::vector<std::size_t>> orders;
    for (std::uint32_t set = 1; set < (1u << gates); ++set) {
        std::vector<std::size_t> order;
        for (std::size_t g = 0; g < gates; ++g) {
            if ((set >> g & 1u) != 0) order.push_back(g);
        }
        // The gates were added in ascending order, which next_permutation needs to reach every
        // order. Two gates give {0}, {1}, {0, 1} and {1, 0}.
        do orders.push_back(order);
        while (std::next_permutation(order.begin(), order.end()));
    }
    return orders;
}

void RoutePlanner::AddLeverTours(const game::LevelData& level, const std::vector<RouteGrid>& profileGrids, const FieldOf& fieldOf,
                                 std::vector<std::vector<Route>>& routes) {
    const std::size_t gates = std::min(level.gates.size(), kMostGates);
    std::map<std::uint32_t, const RouteGrid*> grids;  // by the gates open: the roomiest profile that avoids sight
    for (const RouteGrid& grid : profileGrids) {
        if (grid.profile().clearance == kRoomiest && grid.profile().avoidSight) grids.emplace(grid.profile().openGates, &grid);
    }
    auto field = [&](std::uint32_t open, engine::Vec2 from) -> const RouteGrid::Field& { return fieldOf(*grids.at(open), from); };
    for (const auto& tour : LeverOrders(gates)) {
        for (std::size_t u = 0; u < level.units.size(); ++u) {
            for (std::size_t t = 0; t < level.toilets.size(); ++t) {
                if (!Accepts(level.toilets[t].gender, level.units[u].gender)) continue;
                std::vector<engine::Vec2> stops{level.units[u].at};
                for (const std::size_t g : tour) stops.push_back(level.gates[g].lever);
                stops.push_back(level.toilets[t].at);
                Route route{static_cast<int>(t), {stops.front()}, 0.0f, 0, {}, {}, true};
                for (std::size_t leg = 0; leg + 1 < stops.size() && std::isfinite(route.score); ++leg) {
                    const std::uint32_t open = route.openGates;
                    AddLeg(*grids.at(open), field(open, stops[leg]), stops[leg], field(open, stops[leg + 1]), stops[leg + 1], route);
                    if (leg < tour.size()) route.openGates |= 1u << tour[leg];
                }
                if (!std::isfinite(route.score)) continue;
                route.samples = Polyline::Resampled(route.points, kSamples);
                Keep(level, routes[u], std::move(route));
            }
        }
    }
}

void RoutePlanner::AddLeg(const RouteGrid& grid, const RouteGrid::Field& fromField, engine::Vec2 from, const RouteGrid::Field& toField,
                          engine::Vec2 to, Route& route) {
    const Polyline::Points part = grid.Route(fromField, from, toField, to, nullptr);
    if (part.size() < 2) {
        route.score = std::numeric_limits<float>::infinity();
        return;
    }
    route.score += grid.Cheapest(fromField, toField);
    route.points.insert(route.points.end(), part.begin() + 1, part.end());
}

std::vector<RoutePlanner::Route> RoutePlanner::Interleaved(std::vector<Route> routes, std::size_t count) {
    // Cheapest first within each toilet, then taken in turns, so that a far toilet's routes are
    // not all ranked after every route to a near one.
    std::stable_sort(routes.begin(), routes.end(), [](const Route& a, const Route& b) { return a.score < b.score; });
    std::vector<int> turn(routes.size());
    std::vector<int> seen;
    for (std::size_t i = 0; i < routes.size(); ++i) {
        const auto toilet = static_cast<std::size_t>(routes[i].toilet);
        if (seen.size() <= toilet) seen.resize(toilet + 1, 0);
        // Counts how many cheaper routes to the same toilet come before this one. Scores 1, 2, 3
        // for one toilet and 9 for another get turns 0, 1, 2 and 0, so the order becomes 1, 9, 2,
        // 3.
        turn[i] = seen[toilet]++;
    }
    std::vector<std::size_t> order(routes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Must be stable, so that routes with the same turn stay sorted by score.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return turn[a] < turn[b]; });
    std::vector<Route> taken;
    for (std::size_t i = 0; i < order.size() && taken.size() < count; ++i) taken.push_back(std::move(routes[order[i]]));
    return taken;
}

void RoutePlanner::Keep(const game::LevelData& level, std::vector<Route>& routes, Route route) {
    // Most routes offered are near-copies of one kept already: their walk is worked out only when
    // they are kept, or when the gates need it.
    if (route.openGates != 0) route.walk = WalkModel::Walk(route.points);
    // A route through a gate whose lever it does not touch first needs another character to open
    // it: ranked later (the search drops the line sets where nobody does; the difficulty figure
    // plays them, as a player walking into a shut gate would).
    route.opensItsGates = route.openGates == 0 || WalkModel::GatesOpenInTime(level, {&route});
    // Alone, nobody else can open it: such routes come after every other.
    if (!route.opensItsGates) route.score += level.units.size() < 2 ? kNeverOpened : kOpenedByOthers;
    for (auto& kept : routes) {
        // A route that opens its own way never stands for one that does not, however close.
        if (kept.toilet != route.toilet || kept.opensItsGates != route.opensItsGates) continue;
        if (!Polyline::Within(kept.samples, route.samples, kSameRoute)) continue;
        if (route.score < kept.score) {
            if (route.walk.empty()) route.walk = WalkModel::Walk(route.points);
            kept = std::move(route);
        }
        return;
    }
    if (route.walk.empty()) route.walk = WalkModel::Walk(route.points);
    routes.push_back(std::move(route));
}

void RoutePlanner::AddProfileRoutes(const game::LevelData& level, const RouteGrid& grid, float bias, std::uint32_t openGates,
                                    const std::vector<engine::Vec2>& waypoints, const FieldOf& fieldOf,
                                    std::vector<std::vector<Route>>& routes) {
    std::vector<RouteGrid::Halves> fromUnit(level.units.size());
    std::vector<RouteGrid::Halves> toToilet(level.toilets.size());
    for (std::size_t u = 0; u < level.units.size(); ++u) {
        const auto& unit = level.units[u];
        const RouteGrid::Field& unitField = fieldOf(grid, unit.at);
        for (std::size_t t = 0; t < level.toilets.size(); ++t) {
            if (!Accepts(level.toilets[t].gender, unit.gender)) continue;
            const RouteGrid::Field& toiletField = fieldOf(grid, level.toilets[t].at);
            auto add = [&](const engine::Vec2* via, float cost, float extra) {
                Polyline::Points points = grid.Route(unitField, unit.at, toiletField, level.toilets[t].at, via, &fromUnit[u], &toToilet[t]);
                if (points.size() < 2) return;
                const float score = (std::isfinite(cost) ? cost : static_cast<float>(Polyline::Length(points)) * 3) + bias + extra;
                Polyline::Points samples = Polyline::Resampled(points, kSamples);
                Keep(level, routes[u], {static_cast<int>(t), std::move(points), score, openGates, std::move(samples), {}, true});
            };
            add(nullptr, grid.Cheapest(unitField, toiletField), 0.0f);
            for (const auto& via : waypoints) {
                // A detour through a place no way reaches is no route at all.
                const float cost = grid.CostThrough(unitField, toiletField, via);
                if (std::isfinite(cost)) add(&via, cost, kDetourCost);
            }
        }
    }
}

std::vector<std::vector<RoutePlanner::Route>> RoutePlanner::Plan(const game::LevelData& level, std::size_t perUnit) {
    std::vector<std::vector<Route>> routes(level.units.size());
    const std::vector<engine::Vec2> waypoints = Waypoints(level);
    const std::vector<ProfileChoice> choices = Profiles(level);
    std::vector<RouteGrid::Profile> profiles;
    for (const auto& choice : choices) profiles.push_back(choice.profile);
    const std::vector<RouteGrid> grids = RouteGrid::ForProfiles(level, profiles);
    // Each grid's field from each place, worked out once: lever tours start and end where the
    // direct routes do.
    std::map<std::tuple<const RouteGrid*, float, float>, RouteGrid::Field> fields;
    const FieldOf fieldOf = [&fields](const RouteGrid& grid, engine::Vec2 from) -> const RouteGrid::Field& {
        auto [slot, added] = fields.try_emplace({&grid, from.x, from.y});
        if (added) slot->second = grid.FieldFrom(from);
        return slot->second;
    };
    for (std::size_t i = 0; i < choices.size(); ++i) {
        AddProfileRoutes(level, grids[i], choices[i].bias, choices[i].profile.openGates, waypoints, fieldOf, routes);
    }
    AddLeverTours(level, grids, fieldOf, routes);
    for (auto& list : routes) list = Interleaved(std::move(list), perUnit);
    return routes;
}

}  // namespace app
