#include "app/SidesCommand.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/CheckCommand.h"
#include "app/solve/CandidateRunner.h"
#include "app/solve/FairnessReport.h"
#include "app/solve/SideRoutes.h"
#include "engine/log/Log.h"
#include "engine/storage/Stores.h"
#include "game/content/LevelFile.h"

namespace app {

namespace {

std::string Moment(double delay) {
    char text[48];
    std::snprintf(text, sizeof text, "released %.2f s late", delay);
    return text;
}

std::string Lines(const std::vector<game::LevelData::SolutionLine>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += text.empty() ? "" : "; ";
        text += std::to_string(line.unit) + ":";
        for (const auto& p : line.line) {
            char point[40];
            std::snprintf(point, sizeof point, " (%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
            text += point;
        }
    }
    return text;
}

}  // namespace

bool SidesCommand::CheckLevel(const std::string& path, CandidateRunner& runner, std::string& verdict, bool& goingRound) {
    const std::string name = CheckCommand::Printable(std::filesystem::path(path).filename().string());
    game::DataError error;
    const auto level = game::LevelFile::Load(path, error);
    goingRound = level && level->goesRound;
    if (!level) {
        verdict = "FAIL " + name + ": " + CheckCommand::Printable(error.ToString());
        return false;
    }
    const std::string title = name + (level->name.empty() ? "" : " (" + CheckCommand::Printable(level->name) + ")");
    std::vector<double> delays{0.0};
    const double cycle = FairnessReport::Cycle(*level);
    for (int k = 1; cycle > 0.0 && k < kMoments; ++k) delays.push_back(cycle * k / kMoments);
    const auto candidates = SideRoutes::Of(*level);
    std::vector<CandidateRunner::Attempt> attempts;
    for (const auto& candidate : candidates) {
        for (const double delay : delays) attempts.push_back({candidate.lines, delay});
    }
    const long won = runner.FirstWin(*level, attempts);
    if (won < 0) {
        verdict = "ok   " + title + (goingRound ? "\nwarn " + name + ": marked to go round, but no route round a side wins it" : "");
        return true;
    }
    const auto& winner = candidates[static_cast<std::size_t>(won) / delays.size()];
    const std::string how = winner.description + ", " + Moment(delays[static_cast<std::size_t>(won) % delays.size()]);
    if (goingRound) {
        verdict = "ok   " + title + " goes round, as marked: won with " + how;
        return true;
    }
    verdict = "FAIL " + title + ": won round the side with " + how + ": " + Lines(winner.lines);
    return false;
}

int SidesCommand::Run(CommandLine& arguments) {
    engine::UseStoresInMemory();
    const auto threads = arguments.TakeInteger("--threads", 1);
    const auto operands = arguments.TakeOperands();
    arguments.Finish();
    engine::Log::SetStandardErrorEnabled(false);
    bool unusable = false;
    bool empty = false;
    const auto paths = CheckCommand::LevelPaths(operands, unusable, empty);
    CandidateRunner runner(threads ? static_cast<unsigned>(*threads) : 0u);
    int passed = 0;
    int failed = 0;
    int goingRound = 0;
    for (const auto& path : paths) {
        std::string verdict;
        bool marked = false;
        (CheckLevel(path, runner, verdict, marked) ? passed : failed) += 1;
        goingRound += marked ? 1 : 0;
        std::cout << verdict << '\n';
    }
    if (goingRound > kMostGoingRound) {
        std::cout << "FAIL " << goingRound << " levels are marked to go round; at most " << kMostGoingRound << " may be\n";
        ++failed;
    }
    if (unusable || empty) ++failed;
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    if (empty) return 2;
    return failed == 0 ? 0 : 1;
}

}  // namespace app
