#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/LoolinesBinary.h"
#include "tests/support/SimTrace.h"

namespace {

using testing_support::LoolinesBinary;

using testing_support::Events;
using testing_support::kFixtures;
using testing_support::Lines;

class Sim : public LoolinesBinary {
protected:
    // Both names are taken relative to their fixture folders, so an input may climb out with
    // "../levels/". The last argument is added unquoted and can carry several options.
    testing_support::Outcome RunSim(const std::string& level, const std::string& input, const std::string& more = "") const {
        return Run("sim '" + kFixtures + "levels/" + level + "' --input '" + kFixtures + "input/" + input + "' " + more);
    }
};

TEST_F(Sim, TwoCharactersWalkTwoSecondsAndCompleteTheSameWayEveryRun) {
    const auto first = RunSim("two-characters.json", "two-characters.json");
    ASSERT_EQ(first.status, 0) << first.err;
    const auto lines = Lines(first.out);
    const auto started = Events(lines, "StartedMovement");
    const auto reached = Events(lines, "IsReached");
    ASSERT_EQ(started.size(), 2u);
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(started[0]["unit"], 0);
    EXPECT_EQ(started[1]["unit"], 1);
    EXPECT_NEAR(reached[0]["t"].get<double>() - started[0]["t"].get<double>(), 2.0, 1e-6);
    // The walk takes 2.0 seconds and 120 frames, which ties the default step to 1/60 of a second.
    // The frame count is compared exactly, the times only within rounding.
    EXPECT_EQ(reached[0]["frame"].get<int>() - started[0]["frame"].get<int>(), 120);
    EXPECT_EQ(Events(lines, "LevelComplete").size(), 1u);
    EXPECT_EQ(Events(lines, "ArrivedOnCabine").at(0)["unit"], 1);
    const auto& summary = lines.back();
    EXPECT_EQ(summary["event"], "summary");
    EXPECT_EQ(summary["outcome"], "complete");
    EXPECT_EQ(summary["units"][0]["at"], nlohmann::json::parse("[-3.0, 5.0]"));
    // The run does not stop at the win: its summary comes 3 seconds after LevelComplete.
    EXPECT_NEAR(summary["t"].get<double>(), Events(lines, "LevelComplete")[0]["t"].get<double>() + 3.0, 1e-6);

    // The whole output must match byte for byte, so times and the order of events have to repeat
    // too.
    EXPECT_EQ(RunSim("two-characters.json", "two-characters.json").out, first.out);
    EXPECT_EQ(RunSim("two-characters.json", "two-characters.json", "--expect complete").status, 0);
    EXPECT_EQ(RunSim("two-characters.json", "two-characters.json", "--expect fail").status, 3);
}

TEST_F(Sim, CrossingLinesLose) {
    const auto run = RunSim("crossing.json", "crossing.json", "--expect fail");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(Events(lines, "LevelFail").size(), 1u);
    EXPECT_EQ(Events(lines, "LevelFail")[0]["cause"], "walker");
    EXPECT_EQ(Events(lines, "WasCollision").size(), 4u);  // each character hears the meeting twice
    EXPECT_FALSE(lines.back()["units"][0]["visible"].get<bool>());
}

TEST_F(Sim, ALineReleasedOverAWallIsThrownAway) {
    const auto run = RunSim("wall.json", "over-wall.json", "--seconds 3");
    // Without --expect an undecided run still exits 0. --seconds 3 is what ends it, as the
    // summary's time confirms below.
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    EXPECT_TRUE(Events(lines, "StartedMovement").empty());
    EXPECT_EQ(lines.back()["outcome"], "undecided");
    EXPECT_FALSE(lines.back()["units"][0]["hasLine"].get<bool>());
    EXPECT_NEAR(lines.back()["t"].get<double>(), 3.0, 1e-6);
}

TEST_F(Sim, ADragStraightAcrossAThickWallIsRefused) {
    // Some physics steps sample the pointer inside the wall; those must not count as a clear way
    // back to the trail, or the release beyond the wall would be accepted.
    const auto run = RunSim("thick-wall.json", "across-thick-wall.json", "--seconds 3");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    EXPECT_TRUE(Events(lines, "StartedMovement").empty());
    EXPECT_FALSE(lines.back()["units"][0]["hasLine"].get<bool>());
}

TEST_F(Sim, UnusableFilesAndArgumentsExitTwoWithThePlaceNamed) {
    const auto badLevel = RunSim("bad-gender.json", "two-characters.json");
    EXPECT_EQ(badLevel.status, 2);
    EXPECT_NE(badLevel.err.find("bad-gender.json: /units/1/gender: must be one of"), std::string::npos) << badLevel.err;
    // Nothing may reach standard output when the level is refused, so a reader of the trace never
    // sees a partial one.
    EXPECT_TRUE(badLevel.out.empty());

    const auto missing = RunSim("no-such-level.json", "two-characters.json");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("no-such-level.json"), std::string::npos);

    // A level file passed as the script is valid JSON of the wrong kind, and is refused at its
    // "format" key.
    const auto badScript = RunSim("two-characters.json", "../levels/bad-gender.json");
    EXPECT_EQ(badScript.status, 2);
    EXPECT_NE(badScript.err.find("bad-gender.json: /format: unknown key"), std::string::npos) << badScript.err;

    EXPECT_EQ(Run("sim '" + kFixtures + "levels/two-characters.json'").status, 2);  // no --input
    EXPECT_EQ(RunSim("two-characters.json", "two-characters.json", "--expect maybe").status, 2);
}

TEST_F(Sim, OutOfRangeOptionsExitTwoNamingTheOption) {
    // The finite values lie at zero or just past the upper limit. "nan" needs a case of its own
    // because every ordered comparison with it is false, so a check written as "too small or too
    // large" would let it through.
    const std::pair<const char*, const char*> cases[] = {
        {"--fps 0", "--fps"},           {"--fps 1001", "--fps"},        {"--seconds inf", "--seconds"},
        {"--seconds nan", "--seconds"}, {"--seconds 601", "--seconds"}, {"--seconds 0", "--seconds"},
    };
    for (const auto& [options, named] : cases) {
        const auto run = RunSim("two-characters.json", "two-characters.json", options);
        EXPECT_EQ(run.status, 2) << options;
        EXPECT_NE(run.err.find(named), std::string::npos) << options << ": " << run.err;
    }
    // The highest rate is itself allowed; half a second of it is 500 steps, which keeps the test
    // short.
    EXPECT_EQ(RunSim("two-characters.json", "two-characters.json", "--fps 1000 --seconds 0.5").status, 0);
}

TEST_F(Sim, FilesThatAreNotRegularOrTooLargeAreRefusedAtOnce) {
    const std::string fifo = (folder_ / "level-fifo").string();
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does here. The command therefore has to look at the kind of file before it opens it in the
    // usual way.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string level = "'" + kFixtures + "levels/two-characters.json'";
    const std::string script = "'" + kFixtures + "input/two-characters.json'";
    const std::string large = (folder_ / "large.json").string();
    // Five MiB of spaces inside an otherwise valid object, so size alone can be the reason for
    // refusing it.
    std::ofstream(large) << "{\"actions\": []" << std::string(5u << 20, ' ') << "}";
    // Each command pairs one bad file with a good one, trying the FIFO and /dev/zero in both the
    // level and the input place. /dev/zero never ends, so reading it to the end would not return.
    const std::pair<std::string, std::string> cases[] = {
        {"sim " + level + " --input '" + large + "'", "is larger than 4 MiB"},
        {"sim '" + fifo + "' --input " + script, "is not a regular file"},
        {"sim /dev/zero --input " + script, "is not a regular file"},
        {"sim " + level + " --input '" + fifo + "'", "is not a regular file"},
        {"sim " + level + " --input /dev/zero", "is not a regular file"},
    };
    for (const auto& [command, message] : cases) {
        const auto run = Run(command);  // before the fix, the FIFO made this wait for ever
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_NE(run.err.find(message), std::string::npos) << command << ": " << run.err;
    }
}

}  // namespace
