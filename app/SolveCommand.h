#pragma once

#include <string_view>

#include "app/Command.h"

namespace app {

// `loolines solve LEVEL [--seconds BUDGET] [--write] [--threads N]`: searches for lines that win
// the level as `check` replays them and prints them in the level file's `solution` form, with
// their fairness report; --write stores them in the file instead, changing nothing else.
// Exit status 0 found, 1 none found within the budget, 2 unusable arguments or level.
class SolveCommand : public Command {
public:
    static constexpr std::string_view kName = "solve";
    static constexpr std::string_view kSynopsis = "LEVEL [--seconds BUDGET] [--write] [--threads N]";
    static constexpr std::string_view kSummary = "search for lines that win a level and report how fair they are";
    static constexpr std::string_view kOptions =
        "  --seconds BUDGET  wall-clock seconds to search (default 10)\n"
        "  --write           store the solution in the level file (only its solution key changes)\n"
        "  --threads N       games played at once (default: one per core)\n"
        "exit status: 0 found, 1 none found within the budget, 2 unusable arguments or level\n";

    int Run(CommandLine& arguments) override;
};

}  // namespace app
