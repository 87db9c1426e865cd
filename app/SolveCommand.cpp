/*
 * Turns the arguments into search options, loads one level, runs the solver on it and hands the
 * lines found either to the level file or to standard output. Fairness is then measured on a copy
 * of the level that carries the new lines, whether or not they get stored. Standard output holds
 * just the result, while the effort, the fairness report and every failure go to standard error.
 */
#include "app/SolveCommand.h"

#include <cstdio>
#include <iostream>

#include "app/UsageError.h"
#include "app/solve/FairnessReport.h"
#include "app/solve/SolutionFile.h"
#include "app/solve/Solver.h"
#include "engine/storage/Stores.h"
#include "engine/log/Log.h"
#include "game/content/LevelFile.h"

namespace app {

namespace {
constexpr double kMostSeconds = 3600.0;  // a search budget of an hour at the most
}

int SolveCommand::Run(CommandLine& arguments) {
    // A tool plays on fresh stores of its own: a player's save can't change what it finds, nor it the save.
    engine::UseStoresInMemory();
    Solver::Options options;
    // An option left out keeps the default that Solver::Options gives it, so the fields are
    // assigned only when a value was taken.
    if (const auto seconds = arguments.TakeSeconds("--seconds", kMostSeconds)) options.seconds = *seconds;
    if (const auto threads = arguments.TakeInteger("--threads", 1)) options.threads = static_cast<unsigned>(*threads);
    const bool write = arguments.TakeFlag("--write");
    const auto operands = arguments.TakeOperands();
    arguments.Finish();
    if (operands.size() != 1) throw UsageError("takes exactly one LEVEL file");

    game::DataError error;
    const auto level = game::LevelFile::Load(operands.front(), error);
    if (!level) {
        std::cerr << "loolines solve: " << error.ToString() << '\n';
        return 2;
    }
    engine::Log::SetStandardErrorEnabled(false);
    const Solver::Result result = Solver::Solve(*level, options);
    // snprintf cuts a text that would not fit and still ends it with a null, so long figures
    // shorten the message rather than overrun the array.
    char effort[160];
    std::snprintf(effort, sizeof effort, "%lld attempts, %.1f s of play in %.1f s", result.attempts, result.simulatedSeconds,
                  result.elapsedSeconds);
    if (!result.found) {
        std::cerr << "loolines solve: no solution found within " << options.seconds << " s (" << effort << ")\n";
        return 1;
    }
    // The lines found replace any solution the file already had, so the report is about them and
    // not about the stored ones.
    game::LevelData solved = *level;
    solved.solution = result.lines;
    CandidateRunner runner(options.threads);
    const std::string fairness = FairnessReport::Text(FairnessReport::Measure(solved, runner));
    if (write) {
        std::string failure;
        if (!SolutionFile::Write(operands.front(), result.lines, failure)) {
            std::cerr << "loolines solve: " << failure << '\n';
            return 2;
        }
        std::cout << "wrote the solution into " << operands.front() << '\n';
    } else {
        std::cout << "\"solution\": " << SolutionFile::Text(result.lines) << '\n';
    }
    std::cerr << fairness << " (" << effort << ")\n";
    return 0;
}

}  // namespace app
