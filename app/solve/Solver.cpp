#include "app/solve/Solver.h"

#include <algorithm>
#include <cmath>

#include "app/solve/FairnessReport.h"
#include "app/solve/Polyline.h"
#include "app/solve/RouteCombinations.h"
#include "app/solve/RoutePlanner.h"
#include "app/solve/WaitScribble.h"
#include "app/solve/WalkModel.h"

namespace app {

namespace {

constexpr double kDrawSpeed = 10.0;  // as `check` drags
constexpr unsigned kBatchPerThread = 4;

// Hundredths are also what SolutionFile writes, so the points played are the points stored.
engine::Vec2 Rounded(engine::Vec2 p) {
    return {static_cast<float>(std::round(p.x * 100.0) / 100.0), static_cast<float>(std::round(p.y * 100.0) / 100.0)};
}

}  // namespace

bool Solver::EnoughToilets(const game::LevelData& level) {
    for (const auto gender : {game::Gender::Male, game::Gender::Female}) {
        std::size_t units = 0;
        std::size_t toilets = 0;
        for (const auto& unit : level.units) units += unit.gender == gender;
        for (const auto& toilet : level.toilets) toilets += RoutePlanner::Accepts(toilet.gender, gender);
        if (toilets < units) return false;
    }
    return level.toilets.size() >= level.units.size();
}

std::vector<double> Solver::Waits(const game::LevelData& level) {
    const double cycle = FairnessReport::Cycle(level);
    std::vector<double> waits{0.0};
    // A cycle of 4 s gives 0, 0.5, 1 and so on up to 3.5 s. Without a cycle the only wait is 0.
    for (int k = 1; cycle > 0 && k < kMomentsTried; ++k) waits.push_back(cycle * k / kMomentsTried);
    return waits;
}

std::vector<game::LevelData::SolutionLine> Solver::Lines(const std::vector<std::vector<engine::Vec2>>& routes, double wait) {
    std::vector<game::LevelData::SolutionLine> lines;
    for (std::size_t u = 0; u < routes.size(); ++u) {
        std::vector<engine::Vec2> line;
        for (const auto& p : routes[u]) line.push_back(Rounded(p));
        // The first line alone carries the wait, added after rounding; the other lines stay as
        // planned.
        if (u == 0) line = WaitScribble::Added(line, wait, kDrawSpeed);
        lines.push_back({static_cast<int>(u), std::move(line)});
    }
    return lines;
}

Solver::Timed Solver::Centred(const game::LevelData& level, CandidateRunner& runner, const std::vector<std::vector<engine::Vec2>>& routes,
                              double wait) {
    game::LevelData found = level;
    found.solution = Lines(routes, wait);
    const std::vector<bool> wins = FairnessReport::TimingWins(found, runner);
    const Timed kept{found.solution, FairnessReport::Share(wins)};
    const int moments = static_cast<int>(wins.size());
    int bestStart = 0;
    int bestLength = 0;
    for (int start = 0; start < moments; ++start) {
        // The moments form a circle, and a window starts where a win follows a loss. With wins at
        // 6, 7, 0 and 1 of 8, the only start is 6 and the length 4.
        if (!wins[static_cast<std::size_t>(start)] || wins[static_cast<std::size_t>((start + moments - 1) % moments)]) continue;
        int length = 0;
        while (length < moments && wins[static_cast<std::size_t>((start + length) % moments)]) ++length;
        if (length > bestLength) bestStart = start, bestLength = length;
    }
    // No start was found when all moments win or none does, so there is no middle to move to.
    if (bestLength == 0 || bestLength == moments) return kept;
    // Already well inside a winning window: no need for a longer scribble.
    int before = 0;
    // Both counts begin at moment 0 itself, so kSafeMoments is met by that moment plus four
    // winning neighbours on each side.
    int after = 0;
    while (before < moments && wins[static_cast<std::size_t>((moments - before) % moments)]) ++before;
    while (after < moments && wins[static_cast<std::size_t>(after)]) ++after;
    if (std::min(before, after) >= kSafeMoments) return kept;
    const double cycle = FairnessReport::Cycle(level);
    // With a 4 s cycle and 8 moments, a window of 4 starting at 2 gives a shift of 2 s. A wait of
    // 3 s then becomes 5 s, which wraps to 1 s.
    const double shift = cycle * (bestStart + bestLength / 2.0) / moments;
    found.solution = Lines(routes, std::fmod(wait + shift, cycle));
    // The scribble comes in whole turns of 0.09 s (2 * 0.45 / 10), so the moved lines can miss the
    // intended middle a little. They have to win again and match the old share to be taken.
    if (!runner.Wins(level, CandidateRunner::Attempt{found.solution, 0.0})) return kept;
    const double share = FairnessReport::Share(FairnessReport::TimingWins(found, runner));
    return share >= kept.share ? Timed{found.solution, share} : kept;
}

void Solver::KeepFairest(const game::LevelData& level, CandidateRunner& runner, const std::vector<Winner>& winners, Fairest& best) {
    constexpr float kBend = 0.3f;
    // Without moving hazards the share is a flat 1.0, which also satisfies kFairShare and ends the
    // search at the first comparison.
    const bool timed = FairnessReport::Cycle(level) > 0.0;
    for (const auto& winner : winners) {
        const Timed chosen = timed ? Centred(level, runner, winner.routes, winner.wait) : Timed{Lines(winner.routes, winner.wait), 1.0};
        game::LevelData candidate = level;
        candidate.solution = chosen.lines;
        const double share = chosen.share;
        // Room to bend outweighs a moderate lead in timing: a share of 0.2 that holds scores 0.7
        // and beats 0.6 that does not. On a tie the earlier winner stays.
        const double score = share + (FairnessReport::Holds(candidate, runner, kBend) ? 0.5 : 0.0);
        if (score > best.score) best = {candidate.solution, score, share};
    }
}

// The level is held by reference and must outlive the search. The clock starts here, so route
// planning uses up budget too.
Solver::Solver(const game::LevelData& level, const Options& options)
    : level_(level), options_(options), runner_(options.threads), started_(std::chrono::steady_clock::now()), waits_(Waits(level)) {}

double Solver::Elapsed() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count(); }

bool Solver::PlayBatch() {
    if (!options_.fair) {
        // The first win in the fixed order is the answer: the rest need not be played.
        const long first = runner_.FirstWin(level_, batch_);
        const auto played = first < 0 ? static_cast<long long>(batch_.size()) : first + 1;
        result_.attempts += played;
        result_.lineSets = pending_[static_cast<std::size_t>(played - 1)].lineSet + 1;
        if (first >= 0) {
            const Winner& winner = pending_[static_cast<std::size_t>(first)];
            best_ = {Lines(winner.routes, winner.wait), 1.0, 1.0};
        }
        batch_.clear();
        pending_.clear();
        return first < 0 && Elapsed() < options_.seconds;
    }
    const auto won = runner_.Wins(level_, batch_);
    result_.attempts += static_cast<long long>(batch_.size());
    result_.lineSets = pending_.back().lineSet + 1;
    for (std::size_t i = 0; i < won.size() && winners_.size() < kWinnersCompared; ++i) {
        if (won[i]) winners_.push_back(pending_[i]);
    }
    batch_.clear();
    pending_.clear();
    if (!winners_.empty()) ++batchesSinceWin_;
    if (winners_.size() >= kWinnersCompared || batchesSinceWin_ >= kBatchesAfterFirstWin) {
        KeepFairest(level_, runner_, winners_, best_);
        winners_.clear();
        batchesSinceWin_ = 0;
        if (best_.share >= kFairShare || Elapsed() >= options_.seconds / 2) return false;
    }
    return Elapsed() < options_.seconds;
}

bool Solver::Crossing(const std::vector<game::LevelData::SolutionLine>& lines) const {
    if (!options_.noCrossing) return false;
    for (std::size_t a = 0; a < lines.size(); ++a) {
        for (std::size_t b = a + 1; b < lines.size(); ++b) {
            if (Polyline::Cross(lines[a].line, lines[b].line)) return true;
        }
    }
    return false;
}

bool Solver::Offer(const std::vector<const RoutePlanner::Route*>& choice) {
    // Long runs of combinations whose gates stay shut play nothing, so the budget is watched here too.
    if (++offered_ % kOffersBetweenClockReads == 0 && Elapsed() >= options_.seconds) return false;
    if (!WalkModel::GatesOpenInTime(level_, choice)) return true;
    Winner candidate;
    for (const auto* route : choice) candidate.routes.push_back(route->points);
    candidate.lineSet = lineSets_;
    const std::size_t batchSize = runner_.threads() * kBatchPerThread;
    bool queued = false;
    for (const double wait : waits_) {
        candidate.wait = wait;
        std::vector<game::LevelData::SolutionLine> lines = Lines(candidate.routes, wait);
        if (Crossing(lines)) continue;
        batch_.push_back({std::move(lines), 0.0});
        pending_.push_back(candidate);
        queued = true;
        if (batch_.size() >= batchSize && !PlayBatch()) return false;
    }
    if (queued) ++lineSets_;
    return true;
}

Solver::Routes Solver::PlanRoutes(const game::LevelData& level) {
    // More characters clash more often: each needs more routes for clash-free combinations.
    const std::size_t perUnit = std::min<std::size_t>(40 + 20 * (level.units.size() > 2 ? level.units.size() - 2 : 0), 120);
    return RoutePlanner::Plan(level, perUnit);
}

Solver::Result Solver::Solve(const game::LevelData& level, const Options& options) { return Solve(level, PlanRoutes(level), options); }

Solver::Result Solver::Solve(const game::LevelData& level, const Routes& routes, const Options& options) {
    Solver search(level, options);
    const bool everyoneCanGo = std::none_of(routes.begin(), routes.end(), [](const auto& list) { return list.empty(); });
    bool complete = !everyoneCanGo;
    if (everyoneCanGo) {
        const RouteCombinations combinations(routes, {EnoughToilets(level), options.noCrossing, false});
        const bool finished = combinations.Visit([&search](const RouteCombinations::Choice& choice) { return search.Offer(choice); },
                                                 [&search, &options] { return search.Elapsed() < options.seconds; });
        if (finished && !search.batch_.empty()) search.PlayBatch();
        // A visit that went to its end offered every line set, and every one offered was played.
        complete = finished;
        if (options.fair) KeepFairest(level, search.runner_, search.winners_, search.best_);
    }
    Result& result = search.result_;
    result.found = !search.best_.lines.empty();
    result.lines = search.best_.lines;
    result.complete = !result.found && complete;
    result.simulatedSeconds = search.runner_.simulatedSeconds();
    result.elapsedSeconds = search.Elapsed();
    return result;
}

}  // namespace app
