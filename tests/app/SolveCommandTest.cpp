#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CheckCommand.h"
#include "engine/core/GameObject.h"
#include "app/solve/CandidateRunner.h"
#include "app/solve/FairnessReport.h"
#include "app/solve/SolutionFile.h"
#include "app/solve/Solver.h"
#include "app/solve/WaitScribble.h"
#include "game/content/LevelFile.h"
#include "game/level/Line.h"
#include "game/level/SpawnerLines.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/LoolinesBinary.h"

namespace {

using testing_support::LoolinesBinary;
using testing_support::ReadAll;
using CandidateRunnerAttempt = app::CandidateRunner::Attempt;

const std::string kLevels = std::string(LOOLINES_SOURCE_DIR) + "/tests/fixtures/levels/";

game::LevelData Load(const std::string& name) {
    game::DataError error;
    auto level = game::LevelFile::Load(kLevels + name, error);
    EXPECT_TRUE(level) << error.ToString();
    return level ? *level : game::LevelData{};
}

// What the solver finds must win as `check` replays it: the real game is the judge.
class SolverFinds : public ::testing::TestWithParam<const char*> {};

TEST_P(SolverFinds, LinesThatWinTheLevel) {
    const game::LevelData level = Load(GetParam());
    const app::Solver::Result result = app::Solver::Solve(level, {20.0, 2});
    ASSERT_TRUE(result.found) << GetParam();
    ASSERT_EQ(result.lines.size(), level.units.size());
    for (const auto& line : result.lines) {
        EXPECT_EQ(line.line.front(), level.units[static_cast<std::size_t>(line.unit)].at);
    }
    app::CandidateRunner runner(1);
    EXPECT_TRUE(runner.Wins(level, {result.lines, 0.0})) << GetParam();
    // The straight line loses on these levels, so the solver went around something.
    EXPECT_GT(result.lines.front().line.size(), 2u) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SolverFinds, ::testing::Values("wall.json", "hazard-car.json", "hazard-rock.json"));

TEST(Solver, FindsNothingForAToiletWalledIn) {
    const app::Solver::Result result = app::Solver::Solve(Load("sealed-toilet.json"), {1.0, 1});
    EXPECT_FALSE(result.found);
}

TEST(FairnessReport, MeasuresTheRoomOfACorridorAndEveryMomentOfAFarBee) {
    // Walls one unit either side of a straight line, inner faces 1.0 from it: a character of
    // radius 0.4 touches one when its path bends about 0.6 aside. The bee never comes near.
    const game::LevelData level = Load("corridor.json");
    app::CandidateRunner runner(2);
    const app::FairnessReport::Figures figures = app::FairnessReport::Measure(level, runner);
    EXPECT_DOUBLE_EQ(figures.cycle, 2.0);
    EXPECT_EQ(figures.moments, app::FairnessReport::kMoments);
    EXPECT_EQ(figures.wonMoments, figures.moments);
    EXPECT_NEAR(figures.room, 0.6, 0.08);
    EXPECT_EQ(app::FairnessReport::Text(figures).substr(0, 17), "timing 40/40 won,");
}

TEST(FairnessReport, ACarLevelWinsAtSomeMomentsOnly) {
    game::LevelData level = Load("hazard-car.json");
    const app::Solver::Result result = app::Solver::Solve(level, {20.0, 2});
    ASSERT_TRUE(result.found);
    level.solution = result.lines;
    app::CandidateRunner runner(2);
    const auto wins = app::FairnessReport::TimingWins(level, runner);
    ASSERT_EQ(wins.size(), 40u);
    const double share = app::FairnessReport::Share(wins);
    // The car crosses the way once a second: some moments meet it, and the solver keeps the
    // lines in the middle of their widest winning window.
    EXPECT_GT(share, 0.25);
    EXPECT_LT(share, 1.0);
    EXPECT_TRUE(wins.front());
}

// Winning moments on the shorter side of the first one, within its window (wrapping round).
int MomentsInside(const std::vector<bool>& wins) {
    const int n = static_cast<int>(wins.size());
    int before = 0;
    int after = 0;
    while (before < n && wins[static_cast<std::size_t>((n - 1 - before) % n)]) ++before;
    while (after + 1 < n && wins[static_cast<std::size_t>(after + 1)]) ++after;
    return std::min(before, after);
}

// The swerve past the car's lower end wins about half the cycle. Released near either edge of
// that window, centring moves it to the middle and never to a timing that wins less often;
// released well inside, the drawing stays as it was found.
TEST(Solver, CentringMovesATimingNearTheEdgeOfItsWindowToTheMiddle) {
    const game::LevelData level = Load("hazard-car.json");
    const std::vector<std::vector<engine::Vec2>> routes{{{0, -6}, {2.2f, -2.5f}, {0, 6}}};
    app::CandidateRunner runner(2);
    for (const auto& [wait, nearTheEdge] : {std::pair{9 / 40.0, true}, {24 / 40.0, true}, {15 / 40.0, false}}) {
        SCOPED_TRACE(wait);
        game::LevelData found = level;
        found.solution = {{0, app::WaitScribble::Added(routes[0], wait, 10.0)}};
        const auto foundWins = app::FairnessReport::TimingWins(found, runner);
        ASSERT_TRUE(foundWins.front());
        ASSERT_EQ(MomentsInside(foundWins) < 5, nearTheEdge);

        const app::Solver::Timed kept = app::Solver::Centred(level, runner, routes, wait);
        game::LevelData chosen = level;
        chosen.solution = kept.lines;
        const auto wins = app::FairnessReport::TimingWins(chosen, runner);
        EXPECT_DOUBLE_EQ(kept.share, app::FairnessReport::Share(wins));
        EXPECT_GE(kept.share, app::FairnessReport::Share(foundWins));
        EXPECT_GE(MomentsInside(wins), 5);
        if (!nearTheEdge) {
            EXPECT_EQ(kept.lines.front().line, found.solution.front().line);
        }
    }
}

TEST(CandidateRunner, GamesSideBySideDecideAsOneAtATime) {
    // A car driving up and down the middle, once a second: a line that swerves past its lower end
    // and cuts back across its drive loses at some start moments and wins at others.
    const game::LevelData level = Load("hazard-car.json");
    std::vector<CandidateRunnerAttempt> attempts;
    for (int k = 0; k < 12; ++k) attempts.push_back({{{0, {{0, -6}, {2.2f, -2.5f}, {0, 6}}}}, k / 12.0});
    app::CandidateRunner alone(1);
    app::CandidateRunner together(4);
    const auto one = alone.Wins(level, attempts);
    EXPECT_EQ(together.Wins(level, attempts), one);
    EXPECT_NE(std::count(one.begin(), one.end(), true), 0);
    EXPECT_NE(std::count(one.begin(), one.end(), false), 0);
    EXPECT_GT(together.simulatedSeconds(), 12 * 2.0);
    // The first win in the order given, however the threads took turns; a loss stops AllWin.
    const auto first = std::find(one.begin(), one.end(), true) - one.begin();
    for (const unsigned threads : {1u, 3u, 8u}) {
        app::CandidateRunner runner(threads);
        EXPECT_EQ(runner.FirstWin(level, attempts), first) << threads;
    }
    EXPECT_FALSE(together.AllWin(level, attempts));
}

TEST(WaitScribble, DelaysTheReleaseAndLeavesTheWalkAsItWas) {
    const std::vector<engine::Vec2> line{{0, -6}, {0, 6}};
    const std::vector<engine::Vec2> scribbled = app::WaitScribble::Added(line, 1.0, 10.0);
    game::LevelData plain = Load("corridor.json");
    game::LevelData waiting = plain;
    waiting.solution[0].line = scribbled;
    EXPECT_NEAR(app::CheckCommand::ReleaseTime(waiting.solution) - app::CheckCommand::ReleaseTime(plain.solution), 1.0, 0.1);

    // Drawn by the real pointer, the scribble leaves no point of the walk off the straight line.
    testing_support::PlayFixture play({{"units", {testing_support::UnitAt(0, -6)}},
                                      {"toilets", {testing_support::ToiletAt(0, 6)}}});
    play.Frames(2);
    play.Drag(scribbled);
    const auto lines = play.scene().SpawnerLines()->gameObject().GetComponentsInChildren<game::Line>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_GT(lines.front()->TrailPoints().size(), 50u);
    ASSERT_FALSE(lines.front()->MovementPoints().empty());
    for (const auto& point : lines.front()->MovementPoints()) EXPECT_LT(std::abs(point.x), 0.05f) << point.y;
}

TEST(SolutionFile, ReplacesOnlyTheSolutionOrAddsIt) {
    const std::vector<game::LevelData::SolutionLine> lines{{0, {{0, -6}, {1.25f, 0}, {0, 6}}}};
    std::string with = "{\n  \"format\": 1,\n  \"units\": [ {\"at\": [0, -6]} ],\n  \"solution\": [ {\"unit\": 0, \"line\": []} ],\n  \"z\": \"]\"\n}\n";
    ASSERT_TRUE(app::SolutionFile::Replace(with, app::SolutionFile::Text(lines)));
    EXPECT_EQ(with, "{\n  \"format\": 1,\n  \"units\": [ {\"at\": [0, -6]} ],\n  \"solution\": [\n"
                    "    {\"unit\": 0, \"line\": [[0, -6], [1.25, 0], [0, 6]]}\n  ],\n  \"z\": \"]\"\n}\n");
    std::string without = "{\n  \"format\": 1\n}\n";
    ASSERT_TRUE(app::SolutionFile::Replace(without, "[]"));
    EXPECT_EQ(without, "{\n  \"format\": 1,\n  \"solution\": []\n}\n");
    std::string notAnObject = "[1, 2]";
    EXPECT_FALSE(app::SolutionFile::Replace(notAnObject, "[]"));
}

class SolveCommand : public LoolinesBinary {};

TEST_F(SolveCommand, WritesAWinningSolutionAndKeepsTheRestOfTheFile) {
    const auto level = folder_ / "wall.json";
    std::filesystem::copy_file(kLevels + "wall.json", level);
    const std::string before = ReadAll(level);
    const auto solved = Run("solve '" + level.string() + "' --write --seconds 20 --threads 2");
    ASSERT_EQ(solved.status, 0) << solved.err;
    EXPECT_NE(solved.err.find("room"), std::string::npos) << solved.err;

    const std::string after = ReadAll(level);
    auto withoutSolution = nlohmann::ordered_json::parse(after);
    ASSERT_TRUE(withoutSolution.contains("solution"));
    withoutSolution.erase("solution");
    EXPECT_EQ(withoutSolution, nlohmann::ordered_json::parse(before));
    const std::size_t kept = before.find_last_not_of(" \n}") + 1;  // the key is added after the last value
    EXPECT_EQ(after.substr(0, kept), before.substr(0, kept));

    const auto checked = Run("check '" + level.string() + "'");
    EXPECT_EQ(checked.status, 0) << checked.out;
    EXPECT_NE(checked.out.find("timing untimed, room"), std::string::npos) << checked.out;
}

TEST_F(SolveCommand, ExitsOneWhenNothingIsFoundAndTwoForAnUnusableLevel) {
    const auto sealed = Run("solve '" + kLevels + "sealed-toilet.json' --seconds 1");
    EXPECT_EQ(sealed.status, 1);
    EXPECT_NE(sealed.err.find("no solution found"), std::string::npos) << sealed.err;
    EXPECT_EQ(Run("solve '" + kLevels + "bad-gender.json'").status, 2);
    EXPECT_EQ(Run("solve '" + kLevels + "wall.json' --seconds -1").status, 2);
}

}  // namespace
