#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Command.h"
#include "app/sim/PointerScript.h"
#include "game/content/LevelData.h"

namespace app {

class CandidateRunner;

// `loolines check [LEVEL_OR_INDEX ...]`: validates levels and replays each one's stored solution
// headless through the real game; every level must be won. A won level's line also carries its
// fairness figures (winning release moments over a cycle, room to bend the lines).
class CheckCommand : public Command {
public:
    static constexpr std::string_view kName = "check";
    static constexpr std::string_view kSynopsis = "[LEVEL_OR_INDEX ...]";
    static constexpr std::string_view kSummary = "validate levels and replay their solutions (default: the shipped index)";
    static constexpr std::string_view kOptions = "";

    int Run(CommandLine& arguments) override;

    // One verdict line for a level file ("ok ..." or what went wrong); true when it passed. The
    // runner plays its games (one for all the levels, so they share the looks read once).
    static bool CheckLevel(const std::string& path, CandidateRunner& runner, std::string& verdict);
    // The solution as a pointer script: each line dragged at 10 units/s, the first 0.5 s after the
    // level is built and each next one 0.25 s after the previous release; `delay` starts the whole
    // attempt that much later (another release moment).
    static PointerScript SolutionScript(const std::vector<game::LevelData::SolutionLine>& solution, double delay = 0.0);
    // When the last line of the solution is released, in seconds after the level is built.
    static double ReleaseTime(const std::vector<game::LevelData::SolutionLine>& solution, double delay = 0.0);
    // The same drags with the first one at `start` (seconds on the script's clock), each next one
    // 0.25 s after the previous release at `framesPerSecond`.
    static std::vector<PointerScript::Action> SolutionActions(const std::vector<game::LevelData::SolutionLine>& solution,
                                                              double start, int framesPerSecond);
    // Why a level cannot be won whatever the player draws: no toilets at all, or a character
    // that no toilet accepts. Empty when nothing of the kind is found.
    static std::vector<std::string> UnwinnableByConstruction(const game::LevelData& level);
    // Control characters and backslashes as \xNN escapes, so that a level's name or path cannot
    // move the cursor or clear the terminal it is printed on.
    static std::string Printable(const std::string& text);
    // The level files named (default: the shipped index), an index standing for its levels. An
    // index that cannot be read is reported on standard output and sets `unusable`; one that
    // lists no level sets `empty`.
    static std::vector<std::string> LevelPaths(const std::vector<std::string>& operands, bool& unusable, bool& empty);
};

}  // namespace app
