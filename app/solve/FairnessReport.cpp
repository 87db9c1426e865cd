#include "app/solve/FairnessReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/solve/Polyline.h"

namespace app {

namespace {

constexpr double kLongestCycle = 12.0;
constexpr int kRoomSteps = 5;
constexpr float kOnCharacter = 0.7f;

// Tells whether the cycle holds a whole number of periods, within a thousandth of a turn to allow
// for rounding.
bool Divides(double period, double cycle) {
    const double turns = cycle / period;
    return std::abs(turns - std::round(turns)) < 1e-3;
}

}  // namespace

// Tries only multiples of the longest period, since any common cycle must be one. A car of 4 s and
// a bee of 3 s give periods 4 and 6: 6 holds one and a half car turns and fails, 12 holds three
// and is returned.
double FairnessReport::Cycle(const game::LevelData& level) {
    std::vector<double> periods;
    for (const auto& car : level.cars) periods.push_back(car.duration);
    for (const auto& bee : level.bees) periods.push_back(2.0 * bee.duration);
    if (periods.empty()) return 0.0;
    const double longest = *std::max_element(periods.begin(), periods.end());
    for (double cycle = longest; cycle <= kLongestCycle + 1e-9; cycle += longest) {
        if (std::all_of(periods.begin(), periods.end(), [&](double p) { return Divides(p, cycle); })) return cycle;
    }
    // Periods with no common multiple soon enough: the longest one stands for the cycle.
    return longest;
}

std::vector<bool> FairnessReport::TimingWins(const game::LevelData& level, CandidateRunner& runner, int moments) {
    const double cycle = Cycle(level);
    if (cycle <= 0.0) return {};
    std::vector<CandidateRunner::Attempt> attempts;
    // The full cycle itself is left out, as it would repeat moment 0: a 6 s cycle with 40 moments
    // steps by 0.15 s and ends at 5.85 s.
    for (int k = 0; k < moments; ++k) attempts.push_back({level.solution, cycle * k / moments});
    return runner.Wins(level, attempts);
}

std::vector<engine::Vec2> FairnessReport::Bent(const std::vector<engine::Vec2>& line, float offset) {
    std::vector<engine::Vec2> bent = line;
    if (bent.size() == 2) bent.insert(bent.begin() + 1, {(line[0].x + line[1].x) / 2, (line[0].y + line[1].y) / 2});
    // Directions are taken from this unbent copy; reading points already moved would tilt the
    // normals of those after them.
    const std::vector<engine::Vec2> before = bent;
    for (std::size_t i = 1; i + 1 < bent.size(); ++i) {
        if (Polyline::Distance(before[i], before.front()) < kOnCharacter) continue;
        const float dx = before[i + 1].x - before[i - 1].x;
        const float dy = before[i + 1].y - before[i - 1].y;
        const float length = std::hypot(dx, dy);
        if (length <= 0.0f) continue;
        // Moves the point along the left-hand normal: the line (0,0) to (4,0) with offset 0.5 gets
        // its middle point at (2,0.5), and a negative offset bends it the other way.
        bent[i] = {before[i].x - dy / length * offset, before[i].y + dx / length * offset};
    }
    return bent;
}

bool FairnessReport::Holds(const game::LevelData& level, CandidateRunner& runner, float offset) {
    std::size_t tryFirst = 0;
    return Holds(level, runner, offset, tryFirst);
}

bool FairnessReport::Holds(const game::LevelData& level, CandidateRunner& runner, float offset, std::size_t& tryFirst) {
    std::vector<CandidateRunner::Attempt> attempts;
    std::vector<std::size_t> bends;  // each attempt's bend, 2 * line + side
    for (std::size_t n = 0; n < level.solution.size(); ++n) {
        for (std::size_t side = 0; side < 2; ++side) {
            CandidateRunner::Attempt attempt{level.solution, 0.0};
            attempt.lines[n].line = Bent(level.solution[n].line, (side == 0 ? 1.0f : -1.0f) * offset);
            attempts.push_back(std::move(attempt));
            bends.push_back(2 * n + side);
        }
    }
    if (tryFirst < attempts.size()) {
        std::rotate(attempts.begin(), attempts.begin() + static_cast<long>(tryFirst), attempts.end());
        std::rotate(bends.begin(), bends.begin() + static_cast<long>(tryFirst), bends.end());
    }
    const long lost = runner.FirstLoss(level, attempts);
    if (lost < 0) return true;
    tryFirst = bends[static_cast<std::size_t>(lost)];
    return false;
}

double FairnessReport::Share(const std::vector<bool>& wins) {
    if (wins.empty()) return 1.0;
    return static_cast<double>(std::count(wins.begin(), wins.end(), true)) / static_cast<double>(wins.size());
}

double FairnessReport::Room(const game::LevelData& level, CandidateRunner& runner) {
    std::size_t tryFirst = 0;
    if (Holds(level, runner, static_cast<float>(kMostRoom), tryFirst)) return kMostRoom;
    double low = 0.0;
    double high = kMostRoom;
    for (int step = 0; step < kRoomSteps; ++step) {
        const double middle = (low + high) / 2;
        (Holds(level, runner, static_cast<float>(middle), tryFirst) ? low : high) = middle;
    }
    return low;
}

FairnessReport::Figures FairnessReport::Measure(const game::LevelData& level, CandidateRunner& runner) {
    Figures figures;
    figures.cycle = Cycle(level);
    const auto wins = TimingWins(level, runner);
    figures.moments = static_cast<int>(wins.size());
    figures.wonMoments = static_cast<int>(std::count(wins.begin(), wins.end(), true));
    figures.room = Room(level, runner);
    return figures;
}

std::string FairnessReport::Text(const Figures& figures) {
    char text[96];
    if (figures.moments == 0) {
        std::snprintf(text, sizeof text, "timing untimed, room %.2f", figures.room);
    } else {
        std::snprintf(text, sizeof text, "timing %d/%d won, room %.2f", figures.wonMoments, figures.moments, figures.room);
    }
    return text;
}

}  // namespace app
