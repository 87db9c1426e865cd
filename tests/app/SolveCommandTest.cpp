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
#include "app/solve/Difficulty.h"
#include "app/solve/Polyline.h"
#include "app/solve/RouteGrid.h"
#include "app/solve/FairnessReport.h"
#include "app/solve/SolutionFile.h"
#include "app/solve/Solver.h"
#include "app/solve/WaitScribble.h"
#include "game/content/LevelFile.h"
#include "game/level/Line.h"
#include "game/level/SpawnerLines.h"
#include "tests/support/PlayFixture.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LoolinesBinary.h"

namespace {

using testing_support::LoolinesBinary;
using testing_support::ReadAll;
using CandidateRunnerAttempt = app::CandidateRunner::Attempt;
using testing_support::kFixtureLevels;

game::LevelData Load(const std::string& name) {
    game::DataError error;
    auto level = game::LevelFile::Load(kFixtureLevels + name, error);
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

bool AnyTwoCross(const std::vector<game::LevelData::SolutionLine>& lines) {
    for (std::size_t a = 0; a < lines.size(); ++a) {
        for (std::size_t b = a + 1; b < lines.size(); ++b) {
            if (app::Polyline::Cross(lines[a].line, lines[b].line)) return true;
        }
    }
    return false;
}

TEST(Solver, HeldToLinesThatDoNotCrossItFindsNoneWhereTheLevelNeedsACrossing) {
    // Four booths in the corners: he goes from bottom left to top right, she from bottom right to
    // top left, so their lines must cross, and the walkers pass the crossing at different moments.
    const game::LevelData crossing = Load("must-cross.json");
    const app::Solver::Result plain = app::Solver::Solve(crossing, {20.0, 2});
    ASSERT_TRUE(plain.found);
    EXPECT_TRUE(AnyTwoCross(plain.lines));
    app::CandidateRunner runner(2);
    EXPECT_TRUE(runner.Wins(crossing, {plain.lines, 0.0}));
    const app::Solver::Result apart = app::Solver::Solve(crossing, {20.0, 2, false, true});
    EXPECT_FALSE(apart.found);
    EXPECT_TRUE(apart.complete) << "every line set that does not cross was tried";

    // Where the straight ways do not cross, lines held apart still win.
    const game::LevelData side = Load("two-characters.json");
    const app::Solver::Result beside = app::Solver::Solve(side, {20.0, 2, false, true});
    ASSERT_TRUE(beside.found);
    EXPECT_FALSE(AnyTwoCross(beside.lines));
}

TEST(Polyline, LinesCrossWhenTheyMeetAnywhereButInOneToilet) {
    using Points = app::Polyline::Points;
    struct CrossCase {
        const char* name;
        Points a, b;
        bool cross;
    };
    const CrossCase cases[] = {
        {"AnX", {{-1, -1}, {1, 1}}, {{1, -1}, {-1, 1}}, true},
        {"Beside", {{-1, -1}, {-1, 1}}, {{1, -1}, {1, 1}}, false},
        {"TouchingMidway", {{-1, 0}, {0, 0}, {0, 2}}, {{0, -1}, {0, 0.0f}, {1, 1}}, true},
        {"IntoOneToilet", {{-1, -1}, {0, 1}}, {{1, -1}, {0, 1}}, false},
        {"OverlappingAlong", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, true},
        {"ABendThatCrosses", {{-1, 0}, {2, 0}}, {{0, -1}, {0.5f, -0.5f}, {1, 1}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(app::Polyline::Cross(c.a, c.b), c.cross) << c.name;
}

// The planner makes every profile's grid from distances and penalties measured once: each grid
// must be the one made alone, down to the last bit of its distance fields.
TEST(RouteGrid, GridsMadeTogetherAreEachTheGridMadeAlone) {
    game::LevelData level = Load("hazard-gate.json");
    game::LevelData::EnemyEntry enemy;
    enemy.at = {0, 2};
    level.enemies.push_back(enemy);
    std::vector<app::RouteGrid::Profile> profiles;
    for (const std::uint32_t open : {0u, 1u}) {
        for (const float clearance : {0.6f, 0.42f}) {
            for (const bool avoidSight : {true, false}) profiles.push_back({clearance, avoidSight, open});
        }
    }
    const std::vector<app::RouteGrid> together = app::RouteGrid::ForProfiles(level, profiles);
    ASSERT_EQ(together.size(), profiles.size());
    std::vector<app::RouteGrid::Field> fields;
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        const app::RouteGrid alone(level, profiles[i]);
        for (const engine::Vec2 from : {level.units[1].at, level.toilets[1].at}) {
            EXPECT_EQ(together[i].FieldFrom(from), alone.FieldFrom(from)) << "profile " << i;
        }
        fields.push_back(alone.FieldFrom(level.units[1].at));
    }
    // The profiles do tell the grids apart: the gate, the clearance and the enemy's ring all count.
    EXPECT_NE(fields[0], fields[4]);
    EXPECT_NE(fields[0], fields[2]);
    EXPECT_NE(fields[0], fields[1]);
}

TEST(Difficulty, IsTheShareOfLineSetsThatLoseTheSameOnAnyNumberOfThreads) {
    const game::LevelData wall = Load("wall.json");
    const game::LevelData crossing = Load("must-cross.json");
    app::CandidateRunner one(1);
    app::CandidateRunner three(3);
    const auto easy = app::Difficulty::Measure(wall, app::Solver::PlanRoutes(wall), one);
    const auto hard = app::Difficulty::Measure(crossing, app::Solver::PlanRoutes(crossing), one);
    const auto again = app::Difficulty::Measure(crossing, app::Solver::PlanRoutes(crossing), three);
    EXPECT_EQ(easy.of, app::Difficulty::kLineSets);
    EXPECT_EQ(hard.of, app::Difficulty::kLineSets);
    EXPECT_EQ(again.lost, hard.lost);
    // Round a wall almost any way wins; two who must cross at the right moments mostly meet.
    EXPECT_LT(easy.lost, hard.lost);
    EXPECT_GT(hard.lost, app::Difficulty::kLineSets / 2);
    EXPECT_EQ(hard.firstWin, again.firstWin);
    if (hard.lost == hard.of) {
        EXPECT_GT(hard.firstWin, hard.of) << "the first win, found further on";
    }
    EXPECT_EQ(hard.layout, app::Difficulty::Fingerprint(crossing));
}

TEST(Difficulty, ReadsAsTheShareLostAndWhereTheFirstWinCameWhenAllLost) {
    struct TextCase {
        game::LevelData::Difficulty figure;
        const char* text;
    };
    const TextCase cases[] = {
        {{3, 40, 2, ""}, "difficulty 3/40 lost"},
        {{40, 40, 137, ""}, "difficulty 40/40 lost, first win at 137"},
        {{40, 40, 0, ""}, "difficulty 40/40 lost, none won of 400"},
        {{4, 4, 0, ""}, "difficulty 4/4 lost, none won of 400"},
    };
    for (const auto& c : cases) EXPECT_EQ(app::Difficulty::Text(c.figure), c.text);
}

TEST(Difficulty, TheFingerprintFollowsWhatDecidesPlayAndNothingElse) {
    const game::LevelData level = Load("must-cross.json");
    const std::string fingerprint = app::Difficulty::Fingerprint(level);
    EXPECT_EQ(fingerprint.size(), 16u);
    game::LevelData renamed = level;
    renamed.name = "Another name";
    renamed.solution = {{0, {{-3.4f, -6.6f}, {3.4f, 6.6f}}}};
    renamed.guides.push_back({game::ColorType::red, 0, {{0, 0}, {1, 1}}});
    EXPECT_EQ(app::Difficulty::Fingerprint(renamed), fingerprint);
    game::LevelData moved = level;
    moved.walls[0].at.x += 0.01f;
    EXPECT_NE(app::Difficulty::Fingerprint(moved), fingerprint);
    game::LevelData another = level;
    another.units[1].gender = game::Gender::Male;
    EXPECT_NE(app::Difficulty::Fingerprint(another), fingerprint);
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
    const app::Solver::Result result = app::Solver::Solve(level, {20.0, 2, true});  // asked for fairness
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

TEST(CandidateRunner, AnAttemptPlayedAgainIsAnsweredAsFirstDecidedAndOnlyThatAttempt) {
    const game::LevelData level = Load("hazard-car.json");
    auto moments = [](double shift) {
        std::vector<CandidateRunnerAttempt> attempts;
        for (int k = 0; k < 12; ++k) attempts.push_back({{{0, {{0, -6}, {2.2f, -2.5f}, {0, 6}}}}, k / 12.0 + shift});
        return attempts;
    };
    app::CandidateRunner runner(2);
    const auto first = runner.Wins(level, moments(0.0));
    const double played = runner.simulatedSeconds();
    EXPECT_EQ(runner.Wins(level, moments(0.0)), first);
    EXPECT_EQ(runner.FirstWin(level, moments(0.0)), std::find(first.begin(), first.end(), true) - first.begin());
    EXPECT_EQ(runner.simulatedSeconds(), played);
    // Other moments are other games, and are played.
    app::CandidateRunner fresh(1);
    EXPECT_EQ(runner.Wins(level, moments(1.0 / 24)), fresh.Wins(level, moments(1.0 / 24)));
    EXPECT_GT(runner.simulatedSeconds(), played);
}

TEST(CandidateRunner, OneRunnerPlaysEachLevelAsItIsAfterAnother) {
    // The same straight line on an open level and on one with a wall across it, in turns: the
    // runner keeps the last level's template and must not play one level as the other.
    game::LevelData open = Load("wall.json");
    open.walls.clear();
    const game::LevelData walled = Load("wall.json");
    const CandidateRunnerAttempt straight{{{0, {{-4, 0}, {4, 0}}}}, 0.0};
    app::CandidateRunner runner(1);
    EXPECT_TRUE(runner.Wins(open, straight));
    EXPECT_FALSE(runner.Wins(walled, straight));
    EXPECT_TRUE(runner.Wins(open, straight));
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
    ASSERT_TRUE(app::SolutionFile::Replace(with, "solution", app::SolutionFile::Text(lines)));
    EXPECT_EQ(with, "{\n  \"format\": 1,\n  \"units\": [ {\"at\": [0, -6]} ],\n  \"solution\": [\n"
                    "    {\"unit\": 0, \"line\": [[0, -6], [1.25, 0], [0, 6]]}\n  ],\n  \"z\": \"]\"\n}\n");
    std::string without = "{\n  \"format\": 1\n}\n";
    ASSERT_TRUE(app::SolutionFile::Replace(without, "solution", "[]"));
    EXPECT_EQ(without, "{\n  \"format\": 1,\n  \"solution\": []\n}\n");
    std::string notAnObject = "[1, 2]";
    EXPECT_FALSE(app::SolutionFile::Replace(notAnObject, "solution", "[]"));
}

class SolveCommand : public LoolinesBinary {};

TEST_F(SolveCommand, WritesAWinningSolutionAndKeepsTheRestOfTheFile) {
    const auto level = folder_ / "wall.json";
    std::filesystem::copy_file(kFixtureLevels + "wall.json", level);
    const std::string before = ReadAll(level);
    const auto solved = Run("solve '" + level.string() + "' --write --seconds 20 --threads 2");
    ASSERT_EQ(solved.status, 0) << solved.err;
    EXPECT_NE(solved.err.find("difficulty "), std::string::npos) << solved.err;

    const std::string after = ReadAll(level);
    auto written = nlohmann::ordered_json::parse(after);
    for (const char* key : {"solution", "guides", "difficulty"}) {
        ASSERT_TRUE(written.contains(key)) << key;
    }
    // One guide along each line, named by its character so that it takes the line's colour.
    ASSERT_EQ(written["guides"].size(), written["solution"].size());
    for (std::size_t n = 0; n < written["guides"].size(); ++n) {
        EXPECT_EQ(written["guides"][n]["unit"], written["solution"][n]["unit"]);
        EXPECT_EQ(written["guides"][n]["route"], written["solution"][n]["line"]);
        EXPECT_FALSE(written["guides"][n].contains("color"));
    }
    auto rest = written;
    for (const char* key : {"solution", "guides", "difficulty"}) rest.erase(key);
    EXPECT_EQ(rest, nlohmann::ordered_json::parse(before));
    const std::size_t kept = before.find_last_not_of(" \n}") + 1;  // the keys are added after the last value
    EXPECT_EQ(after.substr(0, kept), before.substr(0, kept));

    const auto checked = Run("check '" + level.string() + "'");
    EXPECT_EQ(checked.status, 0) << checked.out;
    const std::string lost = "difficulty " + written["difficulty"]["lost"].dump() + "/40 lost";
    EXPECT_NE(checked.out.find("timing untimed, room"), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find(lost), std::string::npos) << checked.out;
}

TEST_F(SolveCommand, ADifficultyMeasuredForAnotherLayoutFailsCheckUntilMeasuredAgain) {
    const auto level = folder_ / "wall.json";
    std::filesystem::copy_file(kFixtureLevels + "wall.json", level);
    ASSERT_EQ(Run("solve '" + level.string() + "' --write --threads 2").status, 0);
    auto moved = nlohmann::ordered_json::parse(ReadAll(level));
    const auto solution = moved["solution"];
    moved["walls"][0]["at"][0] = moved["walls"][0]["at"][0].get<double>() + 0.1;
    std::ofstream(level) << moved.dump(2);
    const auto stale = Run("check '" + level.string() + "'");
    EXPECT_EQ(stale.status, 1);
    EXPECT_NE(stale.out.find("FAIL wall.json (A wall in the way): the difficulty figure was measured for another layout"), std::string::npos) << stale.out;

    const auto measured = Run("solve '" + level.string() + "' --write-difficulty --threads 2");
    ASSERT_EQ(measured.status, 0) << measured.err;
    EXPECT_NE(measured.out.find("wrote the difficulty figure into"), std::string::npos) << measured.out;
    const auto again = nlohmann::ordered_json::parse(ReadAll(level));
    EXPECT_EQ(again["solution"], solution) << "only the figure is stored";
    EXPECT_EQ(Run("check '" + level.string() + "'").status, 0);
}

TEST_F(SolveCommand, SolvesSeveralLevelsNamingEachAndRefusesWaysThatCannotBeStored) {
    const auto both =
        Run("solve '" + kFixtureLevels + "wall.json' '" + kFixtureLevels + "two-characters.json' --threads 2");
    ASSERT_EQ(both.status, 0) << both.err;
    EXPECT_NE(both.out.find("wall.json: \"solution\": ["), std::string::npos) << both.out;
    EXPECT_NE(both.out.find("two-characters.json: \"solution\": ["), std::string::npos) << both.out;
    EXPECT_EQ(Run("solve '" + kFixtureLevels + "wall.json' --no-crossing --write").status, 2);
    EXPECT_EQ(Run("solve '" + kFixtureLevels + "wall.json' --write --write-difficulty").status, 2);
}

TEST_F(SolveCommand, ExitsOneWhenNothingIsFoundAndTwoForAnUnusableLevel) {
    const auto sealed = Run("solve '" + kFixtureLevels + "sealed-toilet.json' --seconds 1");
    EXPECT_EQ(sealed.status, 1);
    EXPECT_NE(sealed.err.find("no solution found"), std::string::npos) << sealed.err;
    const auto apart = Run("solve '" + kFixtureLevels + "must-cross.json' --no-crossing --seconds 20 --threads 2");
    EXPECT_EQ(apart.status, 1);
    EXPECT_NE(apart.err.find("(the search is complete)"), std::string::npos) << apart.err;
    EXPECT_EQ(Run("solve '" + kFixtureLevels + "bad-gender.json'").status, 2);
    EXPECT_EQ(Run("solve '" + kFixtureLevels + "wall.json' --seconds -1").status, 2);
}

}  // namespace
