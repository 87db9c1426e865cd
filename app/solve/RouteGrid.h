#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "app/solve/Polyline.h"
#include "game/content/LevelData.h"

namespace app {

// The level's design area as a grid of small cells with a walking cost each: impassable within
// `clearance` of walls, rocks, blockers and closed gates (a character's radius plus room),
// dearer inside an enemy's sight, on car roads and bee paths, over other toilets and characters.
// Shortest routes come from distance fields, one per source, and are pulled straight where the
// grid allows, so routes are short polylines a player could draw.
class RouteGrid {
public:
    struct Profile {
        float clearance = 0.6f;
        bool avoidSight = true;   // an enemy's ring costs dearly (else only a little)
        std::uint32_t openGates = 0;  // bit g: gate g is taken as open (its lever touched first)
    };
    using Field = std::vector<float>;

    RouteGrid(const game::LevelData& level, const Profile& profile);
    // The grids of one level under each profile, the same as made one by one: the penalties and
    // each obstacle's distance from every cell are measured once for all of them.
    static std::vector<RouteGrid> ForProfiles(const game::LevelData& level, const std::vector<Profile>& profiles);

    const Profile& profile() const { return profile_; }

    // Cost of the cheapest way from `source` to every cell; impassable cells next to the source
    // are let through, so a character standing close to a wall can still leave.
    Field FieldFrom(engine::Vec2 source) const;
    // The halves of routes through detours, by the detour's cell: the way from a character to a
    // detour is the same whichever toilet it goes on to, and the way on to a toilet whoever came.
    using Halves = std::map<int, Polyline::Points>;
    // The cheapest route from `from` to `to` through `via` (or straight when via is empty), or an
    // empty one when there is none; fromField and toField are the fields of `from` and `to`. The
    // halves of a detour are taken from and kept in fromHalves and toHalves when given (each only
    // ever for routes from that `from`, or to that `to`, on this grid).
    Polyline::Points Route(const Field& fromField, engine::Vec2 from, const Field& toField, engine::Vec2 to,
                           const engine::Vec2* via, Halves* fromHalves = nullptr, Halves* toHalves = nullptr) const;
    // Cost of the cheapest route between the fields' sources (infinite when there is none).
    float Cheapest(const Field& fromField, const Field& toField) const;
    // Cost of a route through cell `via` (infinite when it cannot be reached).
    float CostThrough(const Field& fromField, const Field& toField, engine::Vec2 via) const;

private:
    // The level's cells, every one plain ground.
    explicit RouteGrid(const game::LevelData& level);

    static constexpr float kCell = 0.2f;
    static constexpr float kBlocked = -1.0f;

    int Index(engine::Vec2 point) const;
    engine::Vec2 Centre(int index) const;
    void MarkPenalties(const game::LevelData& level);
    void Penalise(const std::function<float(engine::Vec2)>& distance, float within, float extra);
    // Each cell's distance from the thing `distance` measures.
    std::vector<float> Distances(const std::function<float(engine::Vec2)>& distance) const;
    std::vector<int> Descend(const Field& field, int from) const;
    // Calls visit(neighbour, step length in cells) for each cell around `cell` on the grid, row
    // by row from below and left to right, `cell` itself among them when `self`.
    template <class Visit>
    void ForEachAround(int cell, bool self, Visit visit) const {
        const int column = cell % columns_;
        const int row = cell / columns_;
        // Only a cell on the grid's edge has neighbours to leave out.
        const bool inside = column > 0 && row > 0 && column + 1 < columns_ && row + 1 < rows_;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0 && !self) continue;
                const int c = column + dx;
                const int r = row + dy;
                if (!inside && (c < 0 || r < 0 || c >= columns_ || r >= rows_)) continue;
                visit(r * columns_ + c, dx != 0 && dy != 0 ? 1.41421356f : 1.0f);
            }
        }
    }
    bool Clear(engine::Vec2 a, engine::Vec2 b, float allowed, engine::Vec2 from, engine::Vec2 to) const;
    Polyline::Points Pulled(const std::vector<int>& cells, engine::Vec2 from, engine::Vec2 to) const;

    Profile profile_;
    engine::Vec2 origin_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<float> cost_;  // per cell: kBlocked, or the price of crossing it (1 = plain ground)
};

}  // namespace app
