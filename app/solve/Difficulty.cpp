#include "app/solve/Difficulty.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "app/solve/CandidateRunner.h"
#include "app/solve/RouteCombinations.h"

namespace app {

namespace {

// FNV-1a: a short, stable fingerprint of a text, the same on every machine.
std::uint64_t Hash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

class Layout {
public:
    Layout& operator<<(double value) {
        char number[32];
        std::snprintf(number, sizeof number, "%.4f,", value);
        text_ += number;
        return *this;
    }
    Layout& operator<<(engine::Vec2 point) { return *this << point.x << point.y; }
    Layout& operator<<(const game::LevelData::BlockEntry& block) {
        return *this << block.at << block.size << block.angle << (block.blocksDrawing ? 1 : 0);
    }
    Layout& Part(const char* name) {
        text_ += name;
        text_ += ':';
        return *this;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace

game::LevelData::Difficulty Difficulty::Measure(const game::LevelData& level, const Solver::Routes& routes, CandidateRunner& runner) {
    game::LevelData::Difficulty figure;
    figure.layout = Fingerprint(level);
    const bool everyoneCanGo = std::none_of(routes.begin(), routes.end(), [](const auto& list) { return list.empty(); });
    if (!everyoneCanGo) return figure;
    const std::vector<double> waits = Solver::Waits(level);
    std::vector<CandidateRunner::Attempt> attempts;
    const RouteCombinations combinations(routes, {Solver::EnoughToilets(level), false, true});
    combinations.Visit(
        [&](const RouteCombinations::Choice& choice) {
            std::vector<std::vector<engine::Vec2>> lines;
            for (const auto* route : choice) lines.push_back(route->points);
            attempts.push_back({Solver::Lines(lines, waits[attempts.size() % waits.size()]), 0.0});
            return attempts.size() < static_cast<std::size_t>(kLineSets);
        },
        [] { return true; });
    const auto won = runner.Wins(level, attempts);
    figure.of = static_cast<int>(won.size());
    figure.lost = static_cast<int>(std::count(won.begin(), won.end(), false));
    return figure;
}

std::string Difficulty::Fingerprint(const game::LevelData& level) {
    Layout layout;
    layout.Part("solver") << kSolverRevision;
    layout.Part("view") << level.viewCenter << level.viewHeight;
    for (const auto& unit : level.units) layout.Part("unit") << unit.at << static_cast<int>(unit.gender);
    for (const auto& toilet : level.toilets) layout.Part("toilet") << toilet.at << static_cast<int>(toilet.gender) << static_cast<int>(toilet.type);
    for (const auto& enemy : level.enemies) layout.Part("enemy") << enemy.at << enemy.radius << enemy.speed;
    for (const auto& rock : level.rocks) layout.Part("rock") << rock;
    for (const auto& wall : level.walls) layout.Part("wall") << wall;
    for (const auto& blocker : level.blockers) layout.Part("blocker") << blocker;
    for (const auto& car : level.cars) layout.Part("car") << car.at << car.to << car.duration;
    for (const auto& bee : level.bees) layout.Part("bee") << bee.at << bee.to << bee.duration;
    for (const auto& gate : level.gates) layout.Part("gate") << gate.lever << gate.at << gate.size << gate.angle;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, Hash(layout.text()));
    return hex;
}

Difficulty::Standing Difficulty::Of(const game::LevelData& level) {
    if (!level.difficulty) return Standing::Unmeasured;
    return level.difficulty->layout == Fingerprint(level) ? Standing::Current : Standing::Stale;
}

std::string Difficulty::Text(const game::LevelData::Difficulty& figure) {
    return "difficulty " + std::to_string(figure.lost) + "/" + std::to_string(figure.of) + " lost";
}

std::string Difficulty::Json(const game::LevelData::Difficulty& figure) {
    return "{\"lost\": " + std::to_string(figure.lost) + ", \"of\": " + std::to_string(figure.of) + ", \"layout\": \"" + figure.layout + "\"}";
}

}  // namespace app
