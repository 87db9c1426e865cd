#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/LoolinesBinary.h"

namespace {

using testing_support::LoolinesBinary;

// A wall from the left edge across most of the field and a way round its end; `walls` replaces it.
std::string Level(const std::string& walls, const std::string& line, bool goesRound = false) {
    return R"({"format": 1, "name": "Round", )" + std::string(goesRound ? R"("goesRound": true, )" : "") +
           R"("units": [{"at": [0, -6], "gender": "Male"}], "toilets": [{"at": [0, 6], "gender": "Male"}],
               "walls": )" + walls + R"(, "solution": [{"unit": 0, "line": )" + line + "}]}";
}
const std::string kHalfWall = R"([{"at": [-1.25, 0], "size": [6.5, 0.5]}])";
const std::string kRoundItsEnd = "[[0, -6], [3.1, -1], [3.1, 1], [0, 6]]";
// Walls from either edge to a door in the middle: nothing goes round.
const std::string kWallsToTheEdges = R"([{"at": [-2.65, 0], "size": [3.7, 0.5]}, {"at": [2.65, 0], "size": [3.7, 0.5]}])";
const std::string kThroughTheDoor = "[[0, -6], [0, 6]]";

class Sides : public LoolinesBinary {
protected:
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name) << text;
        // Appended piece by piece: gcc 12 at -O3 misreads a chain of + on a temporary as an overlapping copy.
        std::string quoted = "'";
        quoted += (folder_ / name).string();
        quoted += '\'';
        return quoted;
    }
};

TEST_F(Sides, ALevelOpenAtASideFailsWithTheRouteThatWon) {
    const auto run = Run("sides --threads 2 " + Write("open.json", Level(kHalfWall, kRoundItsEnd)));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("FAIL open.json (Round): won round the side with character 0 along the inside of the right side, "
                           "released 0.00 s late: 0: (0.00, -6.00) (4.30, -6.00) (4.30, 6.00) (0.00, 6.00)"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("0 passed, 1 failed"), std::string::npos) << run.out;
}

TEST_F(Sides, ALevelClosedToTheEdgesPassesAndOneMarkedToGoRoundMayBeWonRound) {
    const auto run = Run("sides " + Write("closed.json", Level(kWallsToTheEdges, kThroughTheDoor)) + " " +
                         Write("marked.json", Level(kHalfWall, kRoundItsEnd, true)) + " " +
                         Write("closed-marked.json", Level(kWallsToTheEdges, kThroughTheDoor, true)));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("ok   closed.json (Round)\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ok   marked.json (Round) goes round, as marked: won with character 0 along the inside"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("warn closed-marked.json: marked to go round, but no route round a side wins it"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("3 passed, 0 failed"), std::string::npos) << run.out;
}

TEST_F(Sides, MoreThanAHandfulOfLevelsMarkedToGoRoundFail) {
    nlohmann::json index{{"levels", nlohmann::json::array()}};
    for (int i = 0; i < 7; ++i) {
        const std::string name = "marked-" + std::to_string(i) + ".json";
        Write(name, Level(kHalfWall, kRoundItsEnd, true));
        index["levels"].push_back(name);
    }
    const auto run = Run("sides " + Write("index.json", index.dump()));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("FAIL 7 levels are marked to go round; at most 6 may be"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("7 passed, 1 failed"), std::string::npos) << run.out;
}

}  // namespace
