#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/solve/Polyline.h"
#include "game/content/LevelData.h"

namespace app {

class RouteGrid;

// Candidate routes for every character: from where it stands to each toilet that accepts it,
// straight where the level allows and around obstacles where not, through levers and through
// detour points spread over the level, under a few routing profiles (room kept from obstacles,
// enemy rings avoided or not, gates taken as opened). Ranked cheapest first per character.
class RoutePlanner {
public:
    struct Route {
        int toilet = 0;
        Polyline::Points points;
        float score = 0.0f;
        std::uint32_t openGates = 0;  // gates this route walks through, expecting their levers touched first
        Polyline::Points samples;     // evenly spread along the route, to tell near-copies apart
        Polyline::Points walk;        // where its walker stands at each step of the walk model
        bool opensItsGates = true;    // every gate it walks through has its lever touched on the way first
    };

    static std::vector<std::vector<Route>> Plan(const game::LevelData& level, std::size_t perUnit);
    static bool Accepts(game::ToiletGender toilet, game::Gender unit);

private:
    static std::vector<engine::Vec2> Waypoints(const game::LevelData& level);
    // Routes that touch levers one after another before the toilet, each leg walking through
    // the gates opened so far: a way through a row of gates.
    // A grid's distance field from a place (kept for the whole plan).
    using FieldOf = std::function<const std::vector<float>&(const RouteGrid& grid, engine::Vec2 from)>;

    static void AddLeverTours(const game::LevelData& level, const std::vector<RouteGrid>& profileGrids, const FieldOf& fieldOf,
                              std::vector<std::vector<Route>>& routes);
    // Every order of every non-empty set of the first `gates` levers.
    static std::vector<std::vector<std::size_t>> LeverOrders(std::size_t gates);
    // Extends `route` by the cheapest way from `from` to `to` (its score infinite when none).
    static void AddLeg(const RouteGrid& grid, const std::vector<float>& fromField, engine::Vec2 from, const std::vector<float>& toField,
                       engine::Vec2 to, Route& route);
    // The direct routes and the detours of one routing profile.
    static void AddProfileRoutes(const game::LevelData& level, const RouteGrid& grid, float bias, std::uint32_t openGates,
                                 const std::vector<engine::Vec2>& waypoints, const FieldOf& fieldOf,
                                 std::vector<std::vector<Route>>& routes);
    static void Keep(const game::LevelData& level, std::vector<Route>& routes, Route route);
    static std::vector<Route> Interleaved(std::vector<Route> routes, std::size_t count);
};

}  // namespace app
