#include "app/solve/CandidateRunner.h"

#include <algorithm>
#include <thread>

#include "app/CheckCommand.h"
#include "app/sim/Simulation.h"
#include "app/sim/TraceWriter.h"
#include "engine/storage/Stores.h"

namespace app {

namespace {
// Room after the release for the 2 s walk, the arrival and a chase to be decided.
constexpr double kAfterRelease = 4.0;
}

CandidateRunner::CandidateRunner(unsigned threads)
    : threads_(threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency())) {}

bool CandidateRunner::Play(const game::LevelData& level, const Attempt& attempt) {
    game::LevelData played = level;
    played.solution = attempt.lines;
    TraceWriter trace(nullptr);
    Simulation::Settings settings;
    settings.seconds = CheckCommand::ReleaseTime(played, attempt.delay) + kAfterRelease;
    settings.stopAtOutcome = true;
    settings.traceLog = false;
    const Simulation::Result result = Simulation::Run(played, CheckCommand::SolutionScript(played, attempt.delay), settings, trace);
    simulatedFrames_ += trace.frame() + 1;
    return result.outcome == "complete";
}

bool CandidateRunner::Wins(const game::LevelData& level, const Attempt& attempt) { return Play(level, attempt); }

std::vector<bool> CandidateRunner::Wins(const game::LevelData& level, const std::vector<Attempt>& attempts) {
    return PlayAll(level, attempts, false);
}

bool CandidateRunner::AllWin(const game::LevelData& level, const std::vector<Attempt>& attempts) {
    const auto won = PlayAll(level, attempts, true);
    return std::all_of(won.begin(), won.end(), [](bool w) { return w; });
}

std::vector<bool> CandidateRunner::PlayAll(const game::LevelData& level, const std::vector<Attempt>& attempts, bool stopOnLoss) {
    std::vector<char> won(attempts.size(), 0);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> lost{false};
    auto work = [&] {
        for (std::size_t i = next++; i < attempts.size() && !(stopOnLoss && lost); i = next++) {
            won[i] = Play(level, attempts[i]) ? 1 : 0;
            if (won[i] == 0) lost = true;
        }
    };
    const unsigned count = std::min<unsigned>(threads_, static_cast<unsigned>(attempts.size()));
    // Building a level reads the player's chosen skins from the process-wide stores, which open
    // on first use: opened here first, the games only read them side by side (nothing in a
    // level's play writes them).
    engine::Saves();
    engine::Preferences();
    if (count <= 1) {
        work();
    } else {
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < count; ++i) workers.emplace_back(work);
    }
    return {won.begin(), won.end()};
}

}  // namespace app
