#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/content/LevelData.h"

namespace game {
class LevelTemplate;
struct LevelLooks;
}

namespace app {

// Plays attempts at a level through the real headless game, as `check` replays a solution, on
// several threads at once (one game per attempt; nothing is shared between them). An attempt
// played again on the same level is answered from what the game decided the first time: a game
// decides the same however often it is played.
class CandidateRunner {
public:
    struct Attempt {
        std::vector<game::LevelData::SolutionLine> lines;
        double delay = 0.0;  // the whole attempt starts this much later than `check` starts it
    };

    // threads 0: every core the process may run on.
    explicit CandidateRunner(unsigned threads = 0);
    ~CandidateRunner();
    static unsigned CoresAvailable();

    // Whether each attempt wins, in the order given.
    std::vector<bool> Wins(const game::LevelData& level, const std::vector<Attempt>& attempts);
    bool Wins(const game::LevelData& level, const Attempt& attempt);
    // Whether every attempt wins; stops playing at the first loss.
    bool AllWin(const game::LevelData& level, const std::vector<Attempt>& attempts);
    // The first attempt, in the order given, that loses (-1 when all win); as FirstWin.
    long FirstLoss(const game::LevelData& level, const std::vector<Attempt>& attempts);
    // The first attempt, in the order given, that wins (-1 when none does); stops starting new
    // ones at a win. Attempts are started in order and every started one is finished, so the
    // answer is the same on any number of threads.
    long FirstWin(const game::LevelData& level, const std::vector<Attempt>& attempts);

    // The template of the level last played: the calls that measure one level (its timing, its
    // room) play it many times over. Every level is built with one set of looks, read once.
    const game::LevelTemplate& TemplateOf(const game::LevelData& level);

    unsigned threads() const { return threads_; }
    // Seconds of game time played so far, over all threads.
    double simulatedSeconds() const { return static_cast<double>(simulatedFrames_.load()) / 60.0; }

private:
    bool Play(const game::LevelTemplate& level, const Attempt& attempt);
    // Plays the attempts on the pool; once one ends as `stopAt` says (a win or a loss), those not
    // yet started are left unplayed (and read as lost).
    std::vector<bool> PlayAll(const game::LevelData& level, const std::vector<Attempt>& attempts, std::optional<bool> stopAt);

    // An attempt as the outcomes already known are filed: every bit of its lines and delay.
    static std::string Key(const Attempt& attempt);

    // Enough for every game one level's `check` plays; a search that plays more forgets them all.
    static constexpr std::size_t kMostRemembered = 4096;

    unsigned threads_;
    std::atomic<long long> simulatedFrames_{0};
    std::string templateFingerprint_;
    std::shared_ptr<const game::LevelLooks> looks_;
    std::unique_ptr<const game::LevelTemplate> template_;
    std::unordered_map<std::string, bool> won_;  // the outcomes decided on the template's level
};

}  // namespace app
