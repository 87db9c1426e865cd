// Inputs the level-file fuzzer (fuzz/LevelFileFuzzer.cpp) found faults with: numbers beyond a
// double's range threw out of the reader, and numbers beyond a float's range reached the game as
// infinities. Each must be refused with a message that names the place.
#include <gtest/gtest.h>

#include <string>

#include "game/content/JsonReader.h"
#include "game/content/LevelFile.h"

namespace {

struct FuzzFinding {
    const char* name;
    const char* json;
    const char* pointer;
    const char* messagePart;
};

class LevelFileFuzzFinding : public ::testing::TestWithParam<FuzzFinding> {};

TEST_P(LevelFileFuzzFinding, IsRefusedWithAMessage) {
    const auto& c = GetParam();
    game::DataError error;
    const auto document = game::JsonReader::Parse("found.json", c.json, error);
    const auto level = document ? game::LevelFile::Read("found.json", *document, error) : std::nullopt;
    EXPECT_FALSE(level);
    EXPECT_EQ(error.file, "found.json");
    EXPECT_EQ(error.pointer, c.pointer);
    EXPECT_NE(error.message.find(c.messagePart), std::string::npos) << error.ToString();
}

#define UNIT R"({"at": [0, 0], "gender": "Male"})"
INSTANTIATE_TEST_SUITE_P(
    Content, LevelFileFuzzFinding,
    ::testing::Values(
        FuzzFinding{"NumberBeyondDouble", R"({"format": 1, "units": [{"at": [-1e3001, 6], "gender": "Male"}]})", "",
                    "number is too large"},
        FuzzFinding{"PointBeyondFloat", R"({"format": 1, "units": [{"at": [3e39, 0], "gender": "Male"}]})", "/units/0/at",
                    "point [x, y]"},
        FuzzFinding{"RadiusBeyondFloat", R"({"format": 1, "units": [)" UNIT R"(], "enemies": [{"at": [0, 0], "radius": 1e300}]})",
                    "/enemies/0/radius", "too large"},
        FuzzFinding{"ViewHeightBeyondFloat", R"({"format": 1, "view": {"height": 1e39}, "units": [)" UNIT R"(]})",
                    "/view/height", "too large"},
        FuzzFinding{"BeeDurationBeyondFloat",
                    R"({"format": 1, "units": [)" UNIT R"(], "bees": [{"at": [0, 0], "to": [1, 0], "duration": 5e38}]})",
                    "/bees/0/duration", "too large"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
#undef UNIT

}  // namespace
