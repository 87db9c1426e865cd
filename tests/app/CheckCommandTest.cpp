#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/LoolinesBinary.h"

namespace {

using testing_support::LoolinesBinary;

using Check = LoolinesBinary;

TEST_F(Check, AnIndexOfNoLevelsExitsTwoAndSaysSo) {
    const auto run = Run("check " + Write("index.json", R"({"levels": []})"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("index.json: /levels: lists no level"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("lists no level"), std::string::npos) << run.out;
}

TEST_F(Check, WarnsOfALevelThatCannotBeWonWhateverIsDrawn) {
    const std::string unit = R"({"at": [0, -5], "gender": "Female"})";
    const std::string line = R"([{"unit": 0, "line": [[0, -5], [0, 5]]}])";
    const auto noToilets = Run("check " + Write("none.json", R"({"format": 1, "units": [)" + unit + R"(], "solution": )" + line + "}"));
    EXPECT_EQ(noToilets.status, 1);
    EXPECT_NE(noToilets.out.find("warn none.json: no toilets at all"), std::string::npos) << noToilets.out;

    // Here the line does end at a toilet, (0, 5), so the gender alone is what makes the level
    // impossible to win.
    const auto wrongToilet = Run("check " + Write("male.json", R"({"format": 1, "units": [)" + unit +
                                                                   R"(], "toilets": [{"at": [0, 5], "gender": "Male"}], "solution": )" +
                                                                   line + "}"));
    EXPECT_EQ(wrongToilet.status, 1);
    EXPECT_NE(wrongToilet.out.find("warn male.json: character 0 (Female) has no toilet that accepts it"), std::string::npos)
        << wrongToilet.out;
}

TEST_F(Check, NamesArePrintedWithTheirControlCharactersEscaped) {
    const std::string level = R"({"format": 1, "name": "\u001b[2Jgone", "units": [{"at": [0, -5], "gender": "Male"}],
        "toilets": [{"at": [0, 5], "gender": "Male"}], "solution": [{"unit": 0, "line": [[0, -5], [0, 5]]}]})";
    const auto run = Run("check " + Write("escape.json", level));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
    EXPECT_NE(run.out.find("(\\x1b[2Jgone)"), std::string::npos) << run.out;
}

// A level that is not won is replayed in full to say why: the first contacts with where and when
// they were, or how long it went undecided.
TEST_F(Check, SaysWhyALevelWasNotWon) {
    const std::string ends = R"("units": [{"at": [0, -6], "gender": "Male"}], "toilets": [{"at": [0, 6], "gender": "Male"}])";
    struct Case {
        const char* file;
        std::string level;
        const char* says;
    };
    const Case cases[] = {
        {"rock.json", "{\"format\": 1, " + ends + R"(, "rocks": [{"at": [0, 0], "size": [2, 1]}],
            "solution": [{"unit": 0, "line": [[0, -6], [0, 6]]}]})",
         "FAIL rock.json: lost: WasCollision unit 0 at"},
        {"short.json", "{\"format\": 1, " + ends + R"(, "solution": [{"unit": 0, "line": [[0, -6], [0, 2]]}]})",
         "FAIL short.json: not decided after 60.00 s (does every line end on an accepting toilet?)"},
    };
    for (const Case& c : cases) {
        const auto run = Run("check " + Write(c.file, c.level));
        EXPECT_EQ(run.status, 1) << c.file;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
    }
}

}  // namespace
