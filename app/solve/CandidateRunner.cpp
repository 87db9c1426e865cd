#include "app/solve/CandidateRunner.h"

#include <algorithm>
#include <thread>

#include <sched.h>

#include "app/CheckCommand.h"
#include "app/sim/Simulation.h"
#include "app/sim/TraceWriter.h"
#include "engine/storage/Stores.h"
#include "game/content/GameArt.h"
#include "game/scenes/LevelTemplate.h"

namespace app {

namespace {
// Room after the release for the 2 s walk, the arrival and a chase to be decided.
constexpr double kAfterRelease = 4.0;
}

unsigned CandidateRunner::CoresAvailable() {
    // The cores this process may run on (taskset, a container's share), not all the machine has:
    // more games than cores only take turns.
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return std::max(1u, std::thread::hardware_concurrency());
}

CandidateRunner::CandidateRunner(unsigned threads) : threads_(threads != 0 ? threads : CoresAvailable()) {}

bool CandidateRunner::Play(const game::LevelTemplate& level, const Attempt& attempt) {
    TraceWriter trace(nullptr);
    Simulation::Settings settings;
    settings.seconds = CheckCommand::ReleaseTime(attempt.lines, attempt.delay) + kAfterRelease;
    settings.stopAtOutcome = true;
    settings.traceLog = false;
    const Simulation::Result result = Simulation::Run(level, CheckCommand::SolutionScript(attempt.lines, attempt.delay), settings, trace);
    simulatedFrames_ += trace.frame() + 1;
    return result.outcome == "complete";
}

bool CandidateRunner::Wins(const game::LevelData& level, const Attempt& attempt) { return Wins(level, std::vector<Attempt>{attempt}).front(); }

std::vector<bool> CandidateRunner::Wins(const game::LevelData& level, const std::vector<Attempt>& attempts) {
    return PlayAll(level, attempts, std::nullopt);
}

bool CandidateRunner::AllWin(const game::LevelData& level, const std::vector<Attempt>& attempts) {
    const auto won = PlayAll(level, attempts, false);
    return std::all_of(won.begin(), won.end(), [](bool w) { return w; });
}

long CandidateRunner::FirstWin(const game::LevelData& level, const std::vector<Attempt>& attempts) {
    const auto won = PlayAll(level, attempts, true);
    const auto first = std::find(won.begin(), won.end(), true);
    return first == won.end() ? -1 : static_cast<long>(first - won.begin());
}

std::vector<bool> CandidateRunner::PlayAll(const game::LevelData& level, const std::vector<Attempt>& attempts, std::optional<bool> stopAt) {
    if (attempts.empty()) return {};
    // One template for every attempt: what tells them apart is only what is drawn and when.
    const game::LevelTemplate levelTemplate(level, game::GameArt::Standard(game::AssetsRoot()));
    std::vector<char> won(attempts.size(), 0);
    std::atomic<std::size_t> next{0};
    // The earliest attempt that ended as `stopAt` says: those after it need not be played, those
    // before it all are (a thread may hold one while another stops), so the answer never
    // depends on how the threads took turns.
    std::atomic<std::size_t> stopAfter{attempts.size()};
    auto work = [&] {
        for (std::size_t i = next++; i < attempts.size() && i <= stopAfter; i = next++) {
            won[i] = Play(levelTemplate, attempts[i]) ? 1 : 0;
            if (!stopAt || (won[i] != 0) != *stopAt) continue;
            for (std::size_t seen = stopAfter; i < seen && !stopAfter.compare_exchange_weak(seen, i);) {
            }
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
