#pragma once

#include <string>
#include <string_view>

#include "app/Command.h"

namespace app {

class CandidateRunner;

// `loolines sides [LEVEL_OR_INDEX ...] [--threads N]`: tries routes round the side of every
// level's field (along the inside of each side, and out past the edge and back), each character
// in turn and everyone at once, at a few release moments when cars or bees move. None may win,
// except on a level marked "goesRound", whose point is going round. One line per level, then
// `N passed, N failed`.
class SidesCommand : public Command {
public:
    static constexpr std::string_view kName = "sides";
    static constexpr std::string_view kSynopsis = "[LEVEL_OR_INDEX ...] [--threads N]";
    static constexpr std::string_view kSummary = "try routes round the sides of levels: none may win but where a level goes round";
    static constexpr std::string_view kOptions =
        "  --threads N       games played at once (default: one per core)\n"
        "exit status: 0 none won round, 1 some did (or too many levels are marked to go round), 2 unusable arguments\n";

    // Release moments tried over one cycle of a level's cars and bees.
    static constexpr int kMoments = 4;
    // At most this many levels of a run may be marked to go round.
    static constexpr int kMostGoingRound = 6;

    int Run(CommandLine& arguments) override;

    // One verdict line for a level file ("ok ..." or "FAIL ..."); true when it passed. A marked
    // level counts in `goingRound`.
    static bool CheckLevel(const std::string& path, CandidateRunner& runner, std::string& verdict, bool& goingRound);
};

}  // namespace app
