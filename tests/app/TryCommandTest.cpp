#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/Fixtures.h"
#include "tests/support/LoolinesBinary.h"

namespace {

using testing_support::LoolinesBinary;
using testing_support::ReadAll;
using testing_support::kFixtures;
using testing_support::BigEndian;

class Try : public LoolinesBinary {
protected:
    testing_support::Outcome RunTry(const std::string& level, const std::string& more) const {
        return Run("try '" + kFixtures + "levels/" + level + "' " + more);
    }
    std::string Input(const std::string& name) const { return "--input '" + kFixtures + "input/" + name + "'"; }
};

TEST_F(Try, AScriptedRunReachesItsOutcomeAndSavesTheLastFrame) {
    const auto shot = folder_ / "won.png";
    const auto won = RunTry("two-characters.json", Input("two-characters.json") + " --frames 330 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(won.status, 0) << won.err;
    EXPECT_EQ(won.out, "two-characters.json: Level complete!\n");
    const std::string png = ReadAll(shot);
    // The height occupies bytes 20 to 23, so both sizes can be read only from a file of at least
    // 24 bytes.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(BigEndian(png, 16), 540u);
    EXPECT_EQ(BigEndian(png, 20), 960u);

    const auto lost = RunTry("crossing.json", Input("crossing.json") + " --frames 300");
    // Losing still exits 0: the status tells whether the run worked, and the printed line tells
    // how the level ended.
    ASSERT_EQ(lost.status, 0) << lost.err;
    EXPECT_EQ(lost.out, "crossing.json: Level lost \u2014 R to retry\n");
}

TEST_F(Try, UnusableFilesAndArgumentsExitTwoWithThePlaceNamed) {
    const auto badLevel = RunTry("bad-gender.json", "--frames 1");
    EXPECT_EQ(badLevel.status, 2);
    EXPECT_NE(badLevel.err.find("bad-gender.json: /units/1/gender: must be one of"), std::string::npos) << badLevel.err;

    const auto missing = RunTry("no-such-level.json", "--frames 1");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("no-such-level.json"), std::string::npos) << missing.err;

    // The level file is sound JSON but no pointer script, so the message must name the script's
    // file and the first key it does not know.
    const auto badScript = RunTry("two-characters.json", "--frames 1 --input '" + kFixtures + "levels/wall.json'");
    EXPECT_EQ(badScript.status, 2);
    EXPECT_NE(badScript.err.find("wall.json: /format: unknown key"), std::string::npos) << badScript.err;

    // No level is named here, and in the next line the level is good but zero frames are asked
    // for; both count as unusable arguments.
    EXPECT_EQ(Run("try --frames 1").status, 2);
    EXPECT_EQ(RunTry("two-characters.json", "--frames 0").status, 2);
}

}  // namespace
