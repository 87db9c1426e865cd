#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/content/LevelFile.h"

namespace {

// One refused document: pointer is the JSON pointer expected in the error, empty when the text
// can't be parsed at all, and messagePart needs only to occur somewhere in the message.
struct BadLevel {
    const char* name;
    const char* json;
    const char* pointer;
    const char* messagePart;
};

class LevelFileRefuses : public ::testing::TestWithParam<BadLevel> {};

TEST_P(LevelFileRefuses, NamesTheFileThePlaceAndTheFault) {
    const auto& c = GetParam();
    game::DataError error;
    const auto document = game::JsonReader::Parse("bad.json", c.json, error);
    const auto level = document ? game::LevelFile::Read("bad.json", *document, error) : std::nullopt;
    EXPECT_FALSE(level);
    EXPECT_EQ(error.file, "bad.json");
    EXPECT_EQ(error.pointer, c.pointer);
    EXPECT_NE(error.message.find(c.messagePart), std::string::npos) << error.ToString();
}

#define UNIT R"({"at": [0, 0], "gender": "Male"})"
INSTANTIATE_TEST_SUITE_P(
    Content, LevelFileRefuses,
    ::testing::Values(
        BadLevel{"NotJson", "{\"format\": 1,\n  \"units\": [}", "", "line 2, column 13"},
        BadLevel{"NoFormat", R"({"units": [)" UNIT R"(]})", "/format", "required"},
        BadLevel{"WrongFormat", R"({"format": 2, "units": [)" UNIT R"(]})", "/format", "must be 1"},
        BadLevel{"NoUnits", R"({"format": 1})", "/units", "at least one character"},
        BadLevel{"EmptyUnits", R"({"format": 1, "units": []})", "/units", "at least one character"},
        BadLevel{"BadGender", R"({"format": 1, "units": [)" UNIT R"(, {"at": [1, 1], "gender": "male"}]})", "/units/1/gender",
                 R"("Male", "Female")"},
        BadLevel{"BadPoint", R"({"format": 1, "units": [{"at": [0], "gender": "Male"}]})", "/units/0/at", "point [x, y]"},
        BadLevel{"ToiletType", R"({"format": 1, "units": [)" UNIT R"(], "toilets": [{"at": [0, 5], "gender": "Universal", "type": "Loo"}]})",
                 "/toilets/0/type", R"("Cabine", "Toilet")"},
        BadLevel{"CarWholeSeconds", R"({"format": 1, "units": [)" UNIT R"(], "cars": [{"at": [0, 0], "to": [1, 0], "duration": 1.5}]})",
                 "/cars/0/duration", "whole number"},
        BadLevel{"RadiusPositive", R"({"format": 1, "units": [)" UNIT R"(], "enemies": [{"at": [0, 0], "radius": 0}]})",
                 "/enemies/0/radius", "greater than 0"},
        BadLevel{"WallSize", R"({"format": 1, "units": [)" UNIT R"(], "walls": [{"at": [0, 0], "size": [1, -1]}]})",
                 "/walls/0/size", "greater than 0"},
        BadLevel{"GuideTooShort", R"({"format": 1, "units": [)" UNIT R"(], "guides": [{"color": "red", "route": [[0, 0]]}]})",
                 "/guides/0/route", "at least 2"},
        BadLevel{"GuideBothColourAndCharacter",
                 R"({"format": 1, "units": [)" UNIT R"(], "guides": [{"color": "red", "unit": 0, "route": [[0, 0], [1, 1]]}]})", "/guides/0",
                 "not both"},
        BadLevel{"GuideNeitherColourNorCharacter", R"({"format": 1, "units": [)" UNIT R"(], "guides": [{"route": [[0, 0], [1, 1]]}]})",
                 "/guides/0", "either"},
        BadLevel{"GuideUnknownCharacter", R"({"format": 1, "units": [)" UNIT R"(], "guides": [{"unit": 1, "route": [[0, 0], [1, 1]]}]})",
                 "/guides/0/unit", "index of a character"},
        BadLevel{"DifficultyNotAFingerprint",
                 R"({"format": 1, "units": [)" UNIT R"(], "difficulty": {"lost": 1, "of": 40, "layout": "abc"}})", "/difficulty/layout",
                 "16 hexadecimal digits"},
        BadLevel{"DifficultyMoreLostThanTried",
                 R"({"format": 1, "units": [)" UNIT R"(], "difficulty": {"lost": 41, "of": 40, "layout": "0123456789abcdef"}})",
                 "/difficulty/lost", "0 to"},
        BadLevel{"GateColour", R"({"format": 1, "units": [)" UNIT R"(], "gates": [{"color": "pink", "lever": [0, 0], "at": [1, 1]}]})",
                 "/gates/0/color", "\"red\""},
        BadLevel{"SolutionUnknownUnit", R"({"format": 1, "units": [)" UNIT R"(], "solution": [{"unit": 1, "line": [[0, 0]]}]})",
                 "/solution/0/unit", "index of a character"},
        BadLevel{"SolutionTwice", R"({"format": 1, "units": [)" UNIT R"(], "solution": [{"unit": 0, "line": [[0, 0]]}, {"unit": 0, "line": [[0, 0]]}]})",
                 "/solution/1/unit", "has a line already"},
        BadLevel{"UnknownKey", R"({"format": 1, "units": [)" UNIT R"(], "enemys": []})", "/enemys", "unknown key"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
#undef UNIT

TEST(Content, ReadsEveryPartWithItsDefaults) {
    game::DataError error;
    const auto document = game::JsonReader::Parse("ok.json", R"({
      "format": 1, "name": "Two doors", "tip": "Fences stop lines.", "view": {"height": 20},
      "units": [{"at": [-3, -6], "gender": "Female"}],
      "toilets": [{"at": [-3, 6], "gender": "Universal", "type": "Cabine"}],
      "enemies": [{"at": [0, 0]}],
      "rocks": [{"at": [0, 2], "size": [1, 1]}], "walls": [{"at": [0, 0], "size": [6, 0.5], "angle": 30}],
      "blockers": [{"at": [0, -8], "size": [9, 0.5]}],
      "cars": [{"at": [-4, 0], "to": [4, 0], "duration": 3}], "bees": [{"at": [-3, 1], "to": [3, 1], "duration": 1.5}],
      "gates": [{"color": "blue", "lever": [-3, -3], "at": [3, 3]}],
      "guides": [{"color": "yellow", "route": [[-3, -6], [0, 0], [-3, 6]]}, {"unit": 0, "route": [[-3, -6], [-3, 6]]}],
      "solution": [{"unit": 0, "line": [[-3, -6], [-3, 6]]}], "goesRound": true,
      "difficulty": {"lost": 12, "of": 40, "layout": "0123456789abcdef"}})", error);
    ASSERT_TRUE(document);
    const auto level = game::LevelFile::Read("ok.json", *document, error);
    ASSERT_TRUE(level) << error.ToString();
    EXPECT_EQ(level->name, "Two doors");
    EXPECT_EQ(level->tip, "Fences stop lines.");
    EXPECT_FLOAT_EQ(level->viewHeight, 20.0f);
    EXPECT_EQ(level->units[0].gender, game::Gender::Female);
    EXPECT_EQ(level->toilets[0].type, game::ToiletType::Cabine);
    EXPECT_FLOAT_EQ(level->enemies[0].radius, 2.0f);
    EXPECT_FLOAT_EQ(level->enemies[0].speed, 1.0f);
    EXPECT_FALSE(level->rocks[0].blocksDrawing);
    EXPECT_TRUE(level->walls[0].blocksDrawing);
    EXPECT_TRUE(level->blockers[0].blocksDrawing);
    EXPECT_EQ(level->cars[0].duration, 3);
    EXPECT_EQ(level->gates[0].color, game::ColorType::blue);
    EXPECT_EQ(level->guides[0].route.size(), 3u);
    EXPECT_FALSE(level->guides[0].unit);
    EXPECT_EQ(level->guides[1].unit, 0);
    EXPECT_EQ(level->solution[0].line.size(), 2u);
    EXPECT_TRUE(level->goesRound);
    ASSERT_TRUE(level->difficulty);
    EXPECT_EQ(level->difficulty->lost, 12);
    EXPECT_EQ(level->difficulty->firstWin, 0);
    EXPECT_EQ(level->difficulty->layout, "0123456789abcdef");
}

// Read on several threads, the levels keep the index's order and the error is the first bad
// file's in that order, as reading them one by one gives.
TEST(Content, LoadAllKeepsTheOrderAndReportsTheFirstBadFile) {
    const auto folder = std::filesystem::temp_directory_path() / "loolines-load-all";
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    for (int i = 0; i < 40; ++i) {
        paths.push_back((folder / (std::to_string(i) + ".json")).string());
        std::ofstream(paths.back()) << R"({"format": 1, "name": "L)" << i << R"(", "units": [{"at": [0, 0], "gender": "Male"}]})";
    }
    game::DataError error;
    const auto levels = game::LevelFile::LoadAll(paths, error);
    ASSERT_TRUE(levels) << error.ToString();
    ASSERT_EQ(levels->size(), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_EQ((*levels)[i].name, "L" + std::to_string(i));

    std::ofstream(paths[33]) << R"({"format": 2})";
    std::filesystem::remove(paths[21]);
    EXPECT_FALSE(game::LevelFile::LoadAll(paths, error));
    EXPECT_EQ(error.file, paths[21]);
    EXPECT_NE(error.ToString().find("cannot be read"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(Content, AMissingFileIsNamed) {
    game::DataError error;
    EXPECT_FALSE(game::LevelFile::Load("/nonexistent/level.json", error));
    EXPECT_EQ(error.file, "/nonexistent/level.json");
    EXPECT_NE(error.ToString().find("cannot be read"), std::string::npos);
}

}  // namespace

namespace {

// Builds a JSON list of count copies: three of [0, 0] give [[0, 0], [0, 0], [0, 0]], and a count
// of 0 gives an empty list.
std::string Repeated(const std::string& entry, std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) list += (i > 0 ? ", " : "") + entry;
    return "[" + list + "]";
}

// Gives text whose byte length is twice its character count, so a limit counted in bytes would
// show: 80 characters take 160 bytes.
std::string Accented(std::size_t characters) {
    std::string text;
    for (std::size_t i = 0; i < characters; ++i) text += "\xc3\xa9";  // two bytes each
    return text;
}

// more must start with a comma, because it is appended right after the units list; the closing
// brace is added here.
std::string WithUnit(const std::string& more) {
    return R"({"format": 1, "units": [{"at": [0, 0], "gender": "Male"}])" + more + "}";
}

TEST(Content, EntryCountsSizesCoordinatesAndNamesStayWithinTheDocumentedLimits) {
    const std::string unit = R"({"at": [0, 0], "gender": "Male"})";
    const std::string wall = R"({"at": [0, 0], "size": [1, 1]})";
    const std::string point = "[0, 0]";
    const struct {
        const char* name;
        std::string json;
        const char* pointer;  // nullptr: accepted
        const char* messagePart;
    } cases[] = {
        {"32Characters", R"({"format": 1, "units": )" + Repeated(unit, 32) + "}", nullptr, ""},
        {"33Characters", R"({"format": 1, "units": )" + Repeated(unit, 33) + "}", "/units", "at most 32 entries"},
        {"256Walls", WithUnit(R"(, "walls": )" + Repeated(wall, 256)), nullptr, ""},
        {"257Rocks", WithUnit(R"(, "rocks": )" + Repeated(wall, 257)), "/rocks", "at most 256 entries"},
        {"HugeWall", WithUnit(R"(, "walls": [{"at": [0, 0], "size": [1e12, 1]}])"), "/walls/0/size", "1000"},
        {"FarPoint", WithUnit(R"(, "toilets": [{"at": [0, 1000.5], "gender": "Male"}])"), "/toilets/0/at",
         "within -1000..1000"},
        {"WideAngle", WithUnit(R"(, "walls": [{"at": [0, 0], "angle": 400}])"), "/walls/0/angle", "at most 360"},
        {"TallView", WithUnit(R"(, "view": {"height": 5000})"), "/view/height", "at most 1000"},
        {"LongCarTrip", WithUnit(R"(, "cars": [{"at": [0, 0], "to": [1, 0], "duration": 4000}])"), "/cars/0/duration",
         "at most 3600"},
        {"LongRoute", WithUnit(R"(, "guides": [{"color": "red", "route": )" + Repeated(point, 1001) + "}]"),
         "/guides/0/route", "at most 1000 points"},
        {"Name80", WithUnit(R"(, "name": ")" + std::string(80, 'n') + "\""), nullptr, ""},
        {"Name80Accented", WithUnit(R"(, "name": ")" + Accented(80) + "\""), nullptr, ""},
        {"Name81Accented", WithUnit(R"(, "name": ")" + Accented(81) + "\""), "/name", "at most 80 characters"},
        {"Name81", WithUnit(R"(, "name": ")" + std::string(81, 'n') + "\""), "/name", "at most 80 characters"},
        {"Tip120", WithUnit(R"(, "tip": ")" + std::string(120, 't') + "\""), nullptr, ""},
        {"Tip121", WithUnit(R"(, "tip": ")" + std::string(121, 't') + "\""), "/tip", "at most 120 characters"},
        {"TipNotText", WithUnit(R"(, "tip": 3)"), "/tip", "text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::DataError error;
        const auto document = game::JsonReader::Parse("limits.json", c.json, error);
        ASSERT_TRUE(document) << error.ToString();
        const auto level = game::LevelFile::Read("limits.json", *document, error);
        if (c.pointer == nullptr) {
            EXPECT_TRUE(level) << error.ToString();
            continue;
        }
        EXPECT_FALSE(level);
        EXPECT_EQ(error.pointer, c.pointer);
        EXPECT_NE(error.message.find(c.messagePart), std::string::npos) << error.ToString();
    }
}

}  // namespace
