#include "app/solve/RouteGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <queue>

#include "game/scenes/LevelLayout.h"

namespace app {

namespace {

constexpr float kInfinite = std::numeric_limits<float>::infinity();
constexpr float kEscape = 0.8f;        // around a route's ends, impassable cells may be crossed
// Per cell, against 1 for plain ground: high enough that a route leaves the blocked cells near its
// end as soon as it can.
constexpr float kEscapeCost = 30.0f;
constexpr float kRoom = 0.1f;          // kept from moving hazards' paths beyond contact
constexpr float kLineClearance = 0.15f;  // a drawn line from something that only blocks drawing
constexpr float kAspect = 9.0f / 16.0f;

}  // namespace

RouteGrid::RouteGrid(const game::LevelData& level) {
    const float width = level.viewHeight * kAspect;
    origin_ = {level.viewCenter.x - width / 2, level.viewCenter.y - level.viewHeight / 2};
    columns_ = static_cast<int>(std::ceil(width / kCell));
    rows_ = static_cast<int>(std::ceil(level.viewHeight / kCell));
    cost_.assign(static_cast<std::size_t>(columns_ * rows_), 1.0f);
}

RouteGrid::RouteGrid(const game::LevelData& level, const Profile& profile) : RouteGrid(std::move(ForProfiles(level, {profile}).front())) {}

namespace {
// std::floor for a number within int's range, in a few instructions: Clear samples millions of
// points.
int Floor(float value) {
    const int truncated = static_cast<int>(value);
    return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
}
}  // namespace

int RouteGrid::Index(engine::Vec2 point) const {
    const int column = Floor((point.x - origin_.x) / kCell);
    const int row = Floor((point.y - origin_.y) / kCell);
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return -1;
    return row * columns_ + column;
}

engine::Vec2 RouteGrid::Centre(int index) const {
    return {origin_.x + (static_cast<float>(index % columns_) + 0.5f) * kCell,
            origin_.y + (static_cast<float>(index / columns_) + 0.5f) * kCell};
}

// Extras add up where hazards overlap: plain ground on both a car road and a bee path costs 1 + 3
// + 3 = 7. Blocked cells are left alone, since adding to the kBlocked marker would turn it into an
// ordinary number.
void RouteGrid::Penalise(const std::function<float(engine::Vec2)>& distance, float within, float extra) {
    for (std::size_t i = 0; i < cost_.size(); ++i) {
        if (cost_[i] != kBlocked && distance(Centre(static_cast<int>(i))) < within) cost_[i] += extra;
    }
}

std::vector<float> RouteGrid::Distances(const std::function<float(engine::Vec2)>& distance) const {
    std::vector<float> distances(cost_.size());
    for (std::size_t i = 0; i < cost_.size(); ++i) distances[i] = distance(Centre(static_cast<int>(i)));
    return distances;
}

namespace {

// Something no route may come near: cells closer than a profile's clearance (plus its own reach)
// are impassable, or closer than a fixed distance for what only stops the drawn line.
struct Obstacle {
    std::vector<float> distances;  // from each cell
    float reach = 0.0f;
    bool keepsClearance = true;
    int gate = -1;  // a gate's index: a profile may take it as open

    float Within(float clearance) const { return keepsClearance ? reach + clearance : kLineClearance; }
};

}  // namespace

std::vector<RouteGrid> RouteGrid::ForProfiles(const game::LevelData& level, const std::vector<Profile>& profiles) {
    const RouteGrid plain(level);
    std::vector<Obstacle> obstacles;
    auto add = [&](const std::function<float(engine::Vec2)>& distance, float reach, bool keepsClearance, int gate) {
        obstacles.push_back({plain.Distances(distance), reach, keepsClearance, gate});
    };
    auto box = [](const game::LevelData::BlockEntry& entry) {
        return [turned = Polyline::Box(entry.at, entry.size, entry.angle)](engine::Vec2 p) { return turned.Distance(p); };
    };
    for (const auto* list : {&level.walls, &level.rocks}) {
        for (const auto& entry : *list) add(box(entry), 0.0f, true, -1);
    }
    // Blockers harm no one: only the drawn line has to keep off them.
    for (const auto& entry : level.blockers) add(box(entry), 0.0f, false, -1);
    for (std::size_t g = 0; g < level.gates.size(); ++g) {
        const Polyline::Box gate(level.gates[g].at, level.gates[g].size, level.gates[g].angle);
        add([gate](engine::Vec2 p) { return gate.Distance(p); }, 0.0f, true, static_cast<int>(g));
    }
    for (const auto& enemy : level.enemies) {
        const engine::Vec2 at = enemy.at;
        add([=](engine::Vec2 p) { return Polyline::Distance(p, at); }, game::layout::kEnemyRadius, true, -1);
    }
    // The penalties differ only by how an enemy's ring is priced.
    std::optional<RouteGrid> penalised[2];
    std::vector<RouteGrid> grids;
    for (const Profile& profile : profiles) {
        auto& base = penalised[profile.avoidSight ? 1 : 0];
        if (!base) {
            base = plain;
            base->profile_.avoidSight = profile.avoidSight;
            base->MarkPenalties(level);
        }
        RouteGrid grid = *base;
        grid.profile_ = profile;
        for (const Obstacle& obstacle : obstacles) {
            if (obstacle.gate >= 0 && (profile.openGates >> obstacle.gate & 1u) != 0) continue;
            const float within = obstacle.Within(profile.clearance);
            for (std::size_t i = 0; i < grid.cost_.size(); ++i) {
                if (obstacle.distances[i] < within) grid.cost_[i] = kBlocked;
            }
        }
        grids.push_back(std::move(grid));
    }
    return grids;
}

void RouteGrid::MarkPenalties(const game::LevelData& level) {
    using game::layout::kUnitRadius;
    for (const auto& enemy : level.enemies) {
        const engine::Vec2 at = enemy.at;
        // Plain ground inside the ring costs 21 when sight is to be avoided and 2 when not, so
        // even a cautious route may cross a ring if there is no other way.
        Penalise([=](engine::Vec2 p) { return Polyline::Distance(p, at); }, enemy.radius + kUnitRadius + kRoom,
                 profile_.avoidSight ? 20.0f : 1.0f);
    }
    for (const auto& car : level.cars) {
        Penalise([=](engine::Vec2 p) { return Polyline::SegmentDistance(p, car.at, car.to); },
                 game::layout::kCarHeight / 2 + kUnitRadius + kRoom, 3.0f);
    }
    for (const auto& bee : level.bees) {
        Penalise([=](engine::Vec2 p) { return Polyline::SegmentDistance(p, bee.at, bee.to); },
                 game::layout::kBeeRadius + kUnitRadius + kRoom, 3.0f);
    }
    for (const auto& toilet : level.toilets) {
        const engine::Vec2 at = toilet.at;
        Penalise([=](engine::Vec2 p) { return Polyline::BoxDistance(p, at, {game::layout::kToiletWidth, game::layout::kToiletHeight}); },
                 kUnitRadius, 2.0f);
    }
    // This includes the unit a route is planned for, whose own surroundings are dearer too.
    for (const auto& unit : level.units) {
        const engine::Vec2 at = unit.at;
        Penalise([=](engine::Vec2 p) { return Polyline::Distance(p, at); }, 2 * kUnitRadius + kRoom, 2.0f);
    }
}

RouteGrid::Field RouteGrid::FieldFrom(engine::Vec2 source) const {
    Field field(cost_.size(), kInfinite);
    const int start = Index(source);
    if (start < 0) return field;
    // Each cell's price, worked out once rather than at each of its eight neighbours.
    std::vector<float> prices(cost_);
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (prices[i] == kBlocked) prices[i] = Polyline::Distance(Centre(static_cast<int>(i)), source) < kEscape ? kEscapeCost : kInfinite;
    }
    auto price = [&prices](int cell) { return prices[static_cast<std::size_t>(cell)]; };
    // Cells by (distance, cell) in one number: distances are finite and not negative, so their
    // bits order as they do.
    auto entry = [](float distance, int cell) {
        return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(distance)) << 32 | static_cast<std::uint32_t>(cell);
    };
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> open;
    field[static_cast<std::size_t>(start)] = 0.0f;
    open.push(entry(0.0f, start));
    while (!open.empty()) {
        const float distance = std::bit_cast<float>(static_cast<std::uint32_t>(open.top() >> 32));
        const int cell = static_cast<int>(open.top() & 0xffffffffu);
        open.pop();
        if (distance > field[static_cast<std::size_t>(cell)]) continue;
        const float here = price(cell);
        ForEachAround(cell, false, [&](int next, float length) {
            const float step = length * kCell * (here + price(next)) / 2;
            if (!(distance + step < field[static_cast<std::size_t>(next)])) return;
            field[static_cast<std::size_t>(next)] = distance + step;
            open.push(entry(distance + step, next));
        });
    }
    return field;
}

std::vector<int> RouteGrid::Descend(const Field& field, int from) const {
    std::vector<int> cells{from};
    for (std::size_t guard = 0; guard < cost_.size() && field[static_cast<std::size_t>(cells.back())] > 0.0f; ++guard) {
        const int cell = cells.back();
        int best = -1;
        ForEachAround(cell, true, [&](int next, float) {
            if (best < 0 || field[static_cast<std::size_t>(next)] < field[static_cast<std::size_t>(best)]) best = next;
        });
        if (best < 0 || !(field[static_cast<std::size_t>(best)] < field[static_cast<std::size_t>(cell)])) return {};
        cells.push_back(best);
    }
    return cells;
}

float RouteGrid::Cheapest(const Field& fromField, const Field& toField) const {
    float best = kInfinite;
    for (std::size_t i = 0; i < cost_.size(); ++i) best = std::min(best, fromField[i] + toField[i]);
    return best;
}

float RouteGrid::CostThrough(const Field& fromField, const Field& toField, engine::Vec2 via) const {
    const int cell = Index(via);
    // A blocked cell close to a source can have finite fields, yet it is priced as infinite here,
    // while Route still accepts it as a via point.
    if (cell < 0 || cost_[static_cast<std::size_t>(cell)] == kBlocked) return kInfinite;
    return fromField[static_cast<std::size_t>(cell)] + toField[static_cast<std::size_t>(cell)];
}

Polyline::Points RouteGrid::Route(const Field& fromField, engine::Vec2 from, const Field& toField, engine::Vec2 to,
                                  const engine::Vec2* via, Halves* fromHalves, Halves* toHalves) const {
    int middle = via != nullptr ? Index(*via) : -1;
    if (via == nullptr) {
        float best = kInfinite;
        for (std::size_t i = 0; i < cost_.size(); ++i) {
            if (fromField[i] + toField[i] < best) {
                best = fromField[i] + toField[i];
                middle = static_cast<int>(i);
            }
        }
    }
    if (middle < 0 || !std::isfinite(fromField[static_cast<std::size_t>(middle)] + toField[static_cast<std::size_t>(middle)])) return {};
    if (via == nullptr) {
        std::vector<int> first = Descend(fromField, middle);
        const std::vector<int> second = Descend(toField, middle);
        if (first.empty() || second.empty()) return {};
        std::reverse(first.begin(), first.end());
        first.insert(first.end(), second.begin() + 1, second.end());
        return Pulled(first, from, to);
    }
    // Each half is pulled on its own, or pulling would straighten the detour away; each is empty
    // when its field has no way down from the detour.
    const engine::Vec2 turn = Centre(middle);
    auto half = [middle](Halves* kept, const auto& make) -> Polyline::Points {
        if (kept == nullptr) return make();
        auto [slot, added] = kept->try_emplace(middle);
        if (added) slot->second = make();
        return slot->second;
    };
    Polyline::Points route = half(fromHalves, [&] {
        std::vector<int> cells = Descend(fromField, middle);
        std::reverse(cells.begin(), cells.end());
        return cells.empty() ? Polyline::Points{} : Pulled(cells, from, turn);
    });
    if (route.empty()) return {};
    const Polyline::Points rest = half(toHalves, [&] {
        const std::vector<int> cells = Descend(toField, middle);
        return cells.empty() ? Polyline::Points{} : Pulled(cells, turn, to);
    });
    if (rest.empty()) return {};
    route.insert(route.end(), rest.begin() + 1, rest.end());
    return route;
}

bool RouteGrid::Clear(engine::Vec2 a, engine::Vec2 b, float allowed, engine::Vec2 from, engine::Vec2 to) const {
    const float length = Polyline::Distance(a, b);
    const int samples = std::max(1, static_cast<int>(std::ceil(length / (kCell / 2))));
    const auto near = [](engine::Vec2 p, engine::Vec2 q) { return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) < kEscape * kEscape; };
    const auto passable = [&](int i) {
        const float f = static_cast<float>(i) / static_cast<float>(samples);
        const engine::Vec2 p{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
        const int cell = Index(p);
        if (cell < 0) return false;
        const float price = cost_[static_cast<std::size_t>(cell)];
        return price == kBlocked ? near(p, from) || near(p, to) : !(price > allowed);
    };
    // Every sample is looked at (unless one fails), ends first and then halving the steps between
    // them: what stands in a way pulled too far mostly stands in its middle.
    if (!passable(0) || !passable(samples)) return false;
    for (int stride = static_cast<int>(std::bit_floor(static_cast<unsigned>(samples))); stride >= 1; stride /= 2) {
        for (int i = stride; i < samples; i += 2 * stride) {
            if (!passable(i)) return false;
        }
    }
    return true;
}

Polyline::Points RouteGrid::Pulled(const std::vector<int>& cells, engine::Vec2 from, engine::Vec2 to) const {
    Polyline::Points points{from};
    for (std::size_t i = 1; i + 1 < cells.size(); ++i) points.push_back(Centre(cells[i]));
    points.push_back(to);
    std::vector<float> price(points.size(), 1.0f);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) price[i] = std::max(1.0f, cost_[static_cast<std::size_t>(cells[i])]);
    Polyline::Points pulled{from};
    std::vector<float> dearest(points.size());  // the dearest price from `at` on to each point
    std::size_t at = 0;
    while (at + 1 < points.size()) {
        dearest[at] = price[at];
        for (std::size_t i = at + 1; i < points.size(); ++i) dearest[i] = std::max(dearest[i - 1], price[i]);
        std::size_t next = points.size() - 1;
        for (; next > at + 1; --next) {
            if (Clear(points[at], points[next], dearest[next], from, to)) break;
        }
        pulled.push_back(points[next]);
        at = next;
    }
    return pulled;
}

}  // namespace app
