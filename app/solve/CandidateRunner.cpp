#include "app/solve/CandidateRunner.h"

#include <algorithm>
#include <thread>

#include <sched.h>

#include "app/CheckCommand.h"
#include "app/sim/Simulation.h"
#include "app/sim/TraceWriter.h"
#include "app/solve/Difficulty.h"
#include "engine/storage/Stores.h"
#include "game/content/GameArt.h"
#include "game/scenes/LevelLooks.h"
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

CandidateRunner::~CandidateRunner() = default;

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
    return FirstLoss(level, attempts) < 0;
}

long CandidateRunner::FirstLoss(const game::LevelData& level, const std::vector<Attempt>& attempts) {
    const auto won = PlayAll(level, attempts, false);
    const auto first = std::find(won.begin(), won.end(), false);
    return first == won.end() ? -1 : static_cast<long>(first - won.begin());
}

long CandidateRunner::FirstWin(const game::LevelData& level, const std::vector<Attempt>& attempts) {
    const auto won = PlayAll(level, attempts, true);
    const auto first = std::find(won.begin(), won.end(), true);
    return first == won.end() ? -1 : static_cast<long>(first - won.begin());
}

const game::LevelTemplate& CandidateRunner::TemplateOf(const game::LevelData& level) {
    // Levels alike in everything that decides play play alike; the rest (name, guides, stored
    // lines) does not change an outcome.
    std::string fingerprint = Difficulty::Fingerprint(level);
    if (!template_ || fingerprint != templateFingerprint_) {
        template_.reset();
        won_.clear();
        if (!looks_) looks_ = game::LevelLooks::Load(game::GameArt::Standard(game::AssetsRoot()));
        template_ = std::make_unique<const game::LevelTemplate>(level, looks_);
        templateFingerprint_ = std::move(fingerprint);
    }
    return *template_;
}

std::string CandidateRunner::Key(const Attempt& attempt) {
    std::string key;
    auto add = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    add(attempt.delay);
    for (const auto& line : attempt.lines) {
        add(line.unit);
        add(line.line.size());
        for (const engine::Vec2& point : line.line) add(point);
    }
    return key;
}

std::vector<bool> CandidateRunner::PlayAll(const game::LevelData& level, const std::vector<Attempt>& attempts, std::optional<bool> stopAt) {
    if (attempts.empty()) return {};
    // One template for every attempt: what tells them apart is only what is drawn and when.
    const game::LevelTemplate& levelTemplate = TemplateOf(level);
    std::vector<std::string> keys;
    std::vector<char> known(attempts.size(), 0);  // decided before, so not played again
    std::vector<char> won(attempts.size(), 0);
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        keys.push_back(Key(attempts[i]));
        const auto before = won_.find(keys.back());
        if (before == won_.end()) continue;
        known[i] = 1;
        won[i] = before->second ? 1 : 0;
    }
    std::vector<char> played(attempts.size(), 0);
    std::atomic<std::size_t> next{0};
    // The earliest attempt that ended as `stopAt` says: those after it need not be played, those
    // before it all are (a thread may hold one while another stops), so the answer never
    // depends on how the threads took turns.
    std::atomic<std::size_t> stopAfter{attempts.size()};
    auto work = [&] {
        for (std::size_t i = next++; i < attempts.size() && i <= stopAfter; i = next++) {
            if (known[i] == 0) {
                won[i] = Play(levelTemplate, attempts[i]) ? 1 : 0;
                played[i] = 1;
            }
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
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        if (played[i] == 0) continue;
        if (won_.size() >= kMostRemembered) won_.clear();
        won_.emplace(std::move(keys[i]), won[i] != 0);
    }
    return {won.begin(), won.end()};
}

}  // namespace app
