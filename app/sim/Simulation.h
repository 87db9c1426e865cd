#pragma once

#include <optional>
#include <string>

#include "app/sim/PointerScript.h"
#include "app/sim/TraceWriter.h"
#include "game/content/LevelData.h"

namespace game {
class LevelTemplate;
}

namespace app {

// Runs one level headless and deterministically: the scripted pointer goes through the real
// pointer reader, physics and tweens, on a 1080x1920 virtual screen, frame after frame.
class Simulation {
public:
    static constexpr int kScreenWidth = 1080;
    static constexpr int kScreenHeight = 1920;
    static constexpr double kAfterOutcome = 3.0;
    static constexpr double kLongestRun = 60.0;

    struct Settings {
        int framesPerSecond = 60;
        std::optional<double> seconds;  // default: kAfterOutcome after the outcome, at most kLongestRun
        bool stopAtOutcome = false;     // end in the frame the outcome is known (searches need no more)
        // The development log is process-wide: runs on several threads at once must leave it out
        // of their traces, or each would hear the others' lines.
        bool traceLog = true;
    };

    struct Result {
        std::string outcome;  // "complete", "fail" or "undecided"
        double time = 0.0;
        std::string firstTrouble;  // for a failed run, the first contact and explosion as text
    };

    // Writes the trace (with the summary as its last line) and returns the outcome.
    static Result Run(const game::LevelData& level, PointerScript script, const Settings& settings, TraceWriter& trace);
    // The same on a level template made already: searches play one level many times, and runs on
    // several threads may share one template (building a level only reads it).
    static Result Run(const game::LevelTemplate& level, PointerScript script, const Settings& settings, TraceWriter& trace);
};

}  // namespace app
