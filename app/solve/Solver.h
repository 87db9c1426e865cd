#pragma once

#include <vector>

#include "app/solve/CandidateRunner.h"
#include "game/content/LevelData.h"

namespace app {

// Searches for lines that win a level as `check` replays them: routes from the route planner,
// combined cheapest first, hopeless combinations dropped by the walk model, every remaining one
// played by the real headless game (with a few release moments when cars or bees move). A found
// timed solution is moved to the middle of its widest window of winning release moments.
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

private:
    static constexpr int kMomentsTried = 8;
    // Winning moments on either side of the found one (of FairnessReport::kMoments) that make
    // moving it to the middle of its window not worth a longer drawing.
    static constexpr int kSafeMoments = 5;
    static constexpr std::size_t kWinnersCompared = 3;
    static constexpr int kBatchesAfterFirstWin = 3;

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

    static std::vector<double> Waits(const game::LevelData& level);
    static std::vector<game::LevelData::SolutionLine> Lines(const std::vector<std::vector<engine::Vec2>>& routes, double wait);
    static void KeepFairest(const game::LevelData& level, CandidateRunner& runner, const std::vector<Winner>& winners, Fairest& best);
    static std::vector<game::LevelData::SolutionLine> Centred(const game::LevelData& level, CandidateRunner& runner,
                                                              const std::vector<std::vector<engine::Vec2>>& routes, double wait);
};

}  // namespace app
