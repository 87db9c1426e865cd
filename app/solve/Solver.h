#pragma once

#include <chrono>
#include <vector>

#include "app/solve/CandidateRunner.h"
#include "app/solve/RoutePlanner.h"
#include "game/content/LevelData.h"

namespace app {

// Searches for lines that win a level as `check` replays them: routes from the route planner,
// combined cheapest first into line sets, hopeless ones dropped by the walk model (and, when lines
// may not cross, crossing ones), every remaining one played by the real headless game (at a few
// release moments when cars or bees move) until one wins; the first in the fixed order is kept,
// on any number of threads. Asked for fairness, it searches on: of the first few winners it keeps
// the fairest, and a timed one near the edge of its window of winning release moments is moved to
// the middle of its widest window.
class Solver {
public:
    struct Options {
        double seconds = 10.0;  // wall-clock budget
        unsigned threads = 0;   // 0: every core
        bool fair = false;        // search on for fair timing and room to bend
        bool noCrossing = false;  // only lines that neither cross nor touch each other
    };
    struct Result {
        bool found = false;
        std::vector<game::LevelData::SolutionLine> lines;
        bool complete = false;        // every line set was tried (none found: none of them wins)
        long long lineSets = 0;       // line sets played by the game
        long long attempts = 0;       // games played to decide them
        double simulatedSeconds = 0;  // game time played over all threads
        double elapsedSeconds = 0;
    };

    using Routes = std::vector<std::vector<RoutePlanner::Route>>;

    static Result Solve(const game::LevelData& level, const Options& options);
    // The same on routes planned already (the difficulty figure combines the same ones).
    static Result Solve(const game::LevelData& level, const Routes& routes, const Options& options);
    static Routes PlanRoutes(const game::LevelData& level);
    // A line set as it is drawn: the routes rounded to what a level file holds, in character
    // order, the first starting with a wait of `wait` seconds (drawn as a back-and-forth).
    static std::vector<game::LevelData::SolutionLine> Lines(const std::vector<std::vector<engine::Vec2>>& routes, double wait);
    static bool EnoughToilets(const game::LevelData& level);

    // Timed lines and the share of release moments at which they win.
    struct Timed {
        std::vector<game::LevelData::SolutionLine> lines;
        double share = 0.0;
    };
    // The winner's lines, or (near the edge of its window) the same moved to the middle of its
    // widest window of winning moments when that wins at least as often.
    static Timed Centred(const game::LevelData& level, CandidateRunner& runner, const std::vector<std::vector<engine::Vec2>>& routes,
                         double wait);

private:
    Solver(const game::LevelData& level, const Options& options);

    static constexpr int kMomentsTried = 8;
    // Winning moments on either side of the found one (of FairnessReport::kMoments) that make
    // moving it to the middle of its window not worth a longer drawing.
    static constexpr int kSafeMoments = 5;
    static constexpr std::size_t kWinnersCompared = 3;
    static constexpr int kBatchesAfterFirstWin = 3;
    static constexpr long long kOffersBetweenClockReads = 512;

    static constexpr double kFairShare = 0.25;

    struct Winner {
        std::vector<std::vector<engine::Vec2>> routes;
        double wait = 0.0;
        long long lineSet = 0;  // its place among the line sets offered
    };
    struct Fairest {
        std::vector<game::LevelData::SolutionLine> lines;
        double score = -1.0;  // winning share of release moments, and a half for room to bend 0.3
        double share = 0.0;
    };

    // Queues a combination at every release moment tried; false once the search should stop.
    bool Offer(const std::vector<const RoutePlanner::Route*>& choice);
    // Plays the queued attempts; false once the search should stop: at the first win, or asked
    // for fairness, once a few winners have been compared and the fairest wins at a quarter of
    // its release moments or more (else the search goes on for half the budget).
    bool PlayBatch();
    // Whether two of the lines cross (with the wait drawn in), when lines may not.
    bool Crossing(const std::vector<game::LevelData::SolutionLine>& lines) const;
    double Elapsed() const;

public:
    // The release moments tried for each line set: at once, and spread over a cycle of the cars
    // and bees when there are any.
    static std::vector<double> Waits(const game::LevelData& level);

private:
    static void KeepFairest(const game::LevelData& level, CandidateRunner& runner, const std::vector<Winner>& winners, Fairest& best);

    const game::LevelData& level_;
    Options options_;
    CandidateRunner runner_;
    std::chrono::steady_clock::time_point started_;
    std::vector<double> waits_;
    std::vector<CandidateRunner::Attempt> batch_;
    std::vector<Winner> pending_;  // what each attempt of the batch is made of
    std::vector<Winner> winners_;
    Fairest best_;
    int batchesSinceWin_ = 0;
    long long offered_ = 0;
    long long lineSets_ = 0;  // line sets offered so far
    Result result_;
};

}  // namespace app
