#pragma once

#include <string>
#include <string_view>

#include "app/Command.h"
#include "app/solve/Solver.h"

namespace app {

// `loolines solve LEVEL [--seconds BUDGET] [--threads N] [--fair] [--no-crossing] [--difficulty]
// [--write | --write-difficulty]`: searches for lines that win the level as `check` replays them
// and prints them in the level file's `solution` form, with the effort spent (and, asked for, the
// lines' fairness report and the level's difficulty figure). --write stores the lines, a guide
// along each in its character's line colour, and the difficulty figure in the file, changing
// nothing else; --write-difficulty stores the figure alone.
// Several levels (or an index) are solved one after another, each named on its lines.
// Exit status 0 found, 1 none found, 2 unusable arguments or level (the worst over the levels).
class SolveCommand : public Command {
public:
    static constexpr std::string_view kName = "solve";
    static constexpr std::string_view kSynopsis =
        "LEVEL_OR_INDEX ... [--seconds BUDGET] [--threads N] [--fair] [--no-crossing] [--difficulty] [--write | --write-difficulty]";
    static constexpr std::string_view kSummary = "search for lines that win a level and measure its difficulty";
    static constexpr std::string_view kOptions =
        "  --seconds BUDGET    wall-clock seconds to search (default 10)\n"
        "  --threads N         games played at once (default: one per core)\n"
        "  --fair              search on for lines with fair timing and room to bend, and report them\n"
        "  --no-crossing       only lines that neither cross nor touch each other (searches; cannot be written)\n"
        "  --difficulty        measure the level's difficulty figure too\n"
        "  --write             store the lines, their guides and the difficulty figure in the level file\n"
        "  --write-difficulty  store only the difficulty figure (the stored solution and guides stay)\n"
        "several levels (or an index) are solved one after another, each named on its lines\n"
        "exit status: 0 found, 1 none found (the report says whether every line set was tried),\n"
        "2 unusable arguments or level; the worst over the levels\n";

    int Run(CommandLine& arguments) override;

private:
    struct Request {
        Solver::Options options;
        bool write = false;
        bool writeDifficulty = false;
        bool measure = false;
    };
    static int SolveLevel(const std::string& path, const Request& request, const std::string& prefix);
};

}  // namespace app
