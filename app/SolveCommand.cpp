#include "app/SolveCommand.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/CheckCommand.h"
#include "app/UsageError.h"
#include "app/solve/Difficulty.h"
#include "app/solve/FairnessReport.h"
#include "app/solve/SolutionFile.h"
#include "app/solve/Solver.h"
#include "engine/storage/Stores.h"
#include "engine/log/Log.h"
#include "game/content/LevelFile.h"

namespace app {

namespace {

constexpr double kMostSeconds = 3600.0;  // a search budget of an hour at the most

// "(12 attempts, 3 line sets, 40.1 s of play in 0.1 s)"
std::string Effort(const Solver::Result& result) {
    char effort[160];
    std::snprintf(effort, sizeof effort, "(%lld attempts, %lld line sets, %.1f s of play in %.1f s)", result.attempts, result.lineSets,
                  result.simulatedSeconds, result.elapsedSeconds);
    return effort;
}

}  // namespace

int SolveCommand::Run(CommandLine& arguments) {
    // A tool plays on fresh stores of its own: a player's save can't change what it finds, nor it the save.
    engine::UseStoresInMemory();
    Request request;
    if (const auto seconds = arguments.TakeSeconds("--seconds", kMostSeconds)) request.options.seconds = *seconds;
    if (const auto threads = arguments.TakeInteger("--threads", 1)) request.options.threads = static_cast<unsigned>(*threads);
    request.options.fair = arguments.TakeFlag("--fair");
    request.options.noCrossing = arguments.TakeFlag("--no-crossing");
    request.write = arguments.TakeFlag("--write");
    request.writeDifficulty = arguments.TakeFlag("--write-difficulty");
    request.measure = arguments.TakeFlag("--difficulty") || request.write || request.writeDifficulty;
    const auto operands = arguments.TakeOperands();
    arguments.Finish();
    if (operands.empty()) throw UsageError("takes a LEVEL file (or several, or an index)");
    if (request.write && request.writeDifficulty) throw UsageError("--write stores the difficulty figure too: give one of them");
    // Lines held apart answer another question: whether the level can be won without crossing.
    if (request.options.noCrossing && (request.write || request.writeDifficulty)) {
        throw UsageError("--no-crossing only searches: its lines are not stored");
    }
    engine::Log::SetStandardErrorEnabled(false);
    bool unusable = false;
    bool empty = false;
    const auto paths = CheckCommand::LevelPaths(operands, unusable, empty);
    if (empty) return 2;
    // One level alone prints as it always has; each of several is named on its lines.
    const bool named = paths.size() > 1;
    int status = unusable ? 2 : 0;
    for (const auto& path : paths) {
        const std::string prefix = named ? CheckCommand::Printable(std::filesystem::path(path).filename().string()) + ": " : "";
        status = std::max(status, SolveLevel(path, request, prefix));
    }
    return status;
}

int SolveCommand::SolveLevel(const std::string& path, const Request& request, const std::string& prefix) {
    game::DataError error;
    const auto level = game::LevelFile::Load(path, error);
    if (!level) {
        std::cerr << "loolines solve: " << CheckCommand::Printable(error.ToString()) << '\n';
        return 2;
    }
    const Solver::Routes routes = Solver::PlanRoutes(*level);
    const Solver::Result result = Solver::Solve(*level, routes, request.options);
    if (!result.found) {
        std::cerr << prefix << "loolines solve: no solution found";
        if (result.complete && result.lineSets == 0) {
            std::cerr << ": no line set keeps the search's rules (the search is complete) ";
        } else if (result.complete) {
            std::cerr << ": none of the " << result.lineSets << " line sets wins (the search is complete) ";
        } else {
            std::cerr << " within " << request.options.seconds << " s (the search was cut short) ";
        }
        std::cerr << Effort(result) << '\n';
        return 1;
    }
    CandidateRunner runner(request.options.threads);
    std::string report = Effort(result);
    game::LevelData::Difficulty difficulty;
    if (request.measure) {
        difficulty = Difficulty::Measure(*level, routes, runner);
        report = Difficulty::Text(difficulty) + " " + report;
    }
    if (request.options.fair) {
        game::LevelData solved = *level;
        solved.solution = result.lines;
        report = FairnessReport::Text(FairnessReport::Measure(solved, runner)) + (request.measure ? ", " : " ") + report;
    }
    if (request.write || request.writeDifficulty) {
        std::vector<SolutionFile::Key> keys;
        if (request.write) keys = {{"solution", SolutionFile::Text(result.lines)}, {"guides", SolutionFile::GuidesText(result.lines)}};
        keys.emplace_back("difficulty", Difficulty::Json(difficulty));
        std::string failure;
        if (!SolutionFile::Write(path, keys, failure)) {
            std::cerr << prefix << "loolines solve: " << failure << '\n';
            return 2;
        }
        std::cout << prefix << "wrote the " << (request.write ? "solution, its guides and the difficulty figure" : "difficulty figure")
                  << " into " << path << '\n';
    } else {
        std::cout << prefix << "\"solution\": " << SolutionFile::Text(result.lines) << '\n';
    }
    std::cerr << prefix << report << '\n';
    return 0;
}

}  // namespace app
