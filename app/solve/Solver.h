#pragma once

#include <chrono>
#include <vector>

#include "app/solve/CandidateRunner.h"
#include "app/solve/RoutePlanner.h"
#include "game/content/LevelData.h"

namespace app {

// Searches for lines that win a level as `check` replays them: routes from the route planner,
// combined cheapest first, hopeless combinations dropped by the walk model, every remaining one
// played by the real headless game (with a few release moments when cars or bees move). Of the
// first few winners it keeps the fairest; a timed one near the edge of its window of winning
// release moments is moved to the middle of its widest window.
class Solver {
public:
    struct Options {
        double seconds = 10.0;  // wall-clock budget
        unsigned threads = 0;   // 0: every core
    };
    struct Result {
        bool found = false;
        std::vector<game::LevelData::SolutionLine> lines;
        long long attempts = 0;       // candidates played by the game
        double simulatedSeconds = 0;  // game time played over all threads
        double elapsedSeconds = 0;
    };

    static Result Solve(const game::LevelData& level, const Options& options);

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
    };
    struct Fairest {
        std::vector<game::LevelData::SolutionLine> lines;
        double score = -1.0;  // winning share of release moments, and a half for room to bend 0.3
        double share = 0.0;
    };

    // Queues a combination at every release moment tried; false once the search should stop.
    bool Offer(const std::vector<const RoutePlanner::Route*>& choice);
    // Plays the queued attempts; false once the search should stop. A few winners are compared
    // at a time; while the fairest wins at under a quarter of its release moments, the search
    // goes on for half the budget.
    bool PlayBatch();
    double Elapsed() const;

    static std::vector<double> Waits(const game::LevelData& level);
    static std::vector<game::LevelData::SolutionLine> Lines(const std::vector<std::vector<engine::Vec2>>& routes, double wait);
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
    Result result_;
};

}  // namespace app
