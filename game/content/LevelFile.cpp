#include "game/content/LevelFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <future>
#include <limits>
#include <set>
#include <thread>

namespace game {

namespace {

// Choice answers with a position in the list it is given, and the readers cast that straight to an
// enum. The names in these four lists must therefore stand in the order of the enumerators; adding
// or moving one means changing both sides.
const std::vector<std::string> kGenders{"Male", "Female"};
const std::vector<std::string> kToiletGenders{"Male", "Female", "Universal"};
const std::vector<std::string> kToiletTypes{"Cabine", "Toilet"};
const std::vector<std::string> kColors{"red", "blue", "yellow", "green"};

using json = nlohmann::json;

// Limits that keep a level playable, its physics exact and every tool quick (docs/level-format.md).
constexpr std::size_t kMostCharacters = 32;
constexpr std::size_t kMostToilets = 32;
constexpr std::size_t kMostOfAHazard = 256;  // in each list: enemies, rocks, walls, ...
constexpr std::size_t kMostGuides = 32;
constexpr std::size_t kMostPoints = 1000;  // in a route or a solution line
constexpr std::size_t kMostLevels = 1000;  // in an index
constexpr std::size_t kMostNameCharacters = 80;
// A tip is one short line under the caption; longer would be a paragraph nobody reads mid-level.
constexpr std::size_t kMostTipCharacters = 120;
constexpr float kMostCoordinate = 1000.0f;
constexpr float kMostSize = 1000.0f;  // sides, the view height, an enemy's reach
constexpr float kMostSpeed = 1000.0f;
constexpr float kMostAngle = 360.0f;
constexpr double kMostDuration = 3600.0;

// Shortens a number for messages. 1000 comes out of to_string as "1000.000000", loses its trailing
// zeros to become "1000." and then the point. The point stops the erasing, so the zeros of 1000
// itself survive; 0.5 becomes "0.5".
std::string Text(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// UTF-8 characters: every byte but the continuation bytes starts one.
std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // A continuation byte has the top bits 10. "é" is C3 A9: C3 masked with C0 gives C0 and
        // counts, A9 gives 80 and does not, so the letter counts once.
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

// The test is written as !(value <= most) because a comparison with NaN is false, so NaN is
// refused as well. The limit itself passes. Whole numbers and floats widen to double without loss,
// which lets one check serve them all.
void RequireAtMost(JsonReader& r, const std::string& pointer, double value, double most) {
    if (r.Ok() && !(value <= most)) r.Fail(pointer, "must be at most " + Text(most));
}

// Level numbers are floats in the game: a double beyond a float's range would turn into infinity.
float Real(JsonReader& r, const json& v, const std::string& p, std::string_view key, std::optional<double> fallback) {
    const double value = r.Number(v, p, key, fallback);
    // For example, 1e39 is an ordinary double but lies beyond the largest float, about 3.4e38, so
    // it is refused under the key it came from.
    if (r.Ok() && !(std::abs(value) <= std::numeric_limits<float>::max())) r.Fail(JsonReader::Child(p, key), "is too large");
    return static_cast<float>(value);
}

// Sides must lie above 0 and at or below kMostSize, each judged separately: 5 x 0 fails the first
// test, 5 x 1001 the second. The error points at the size as a whole.
void RequireSize(JsonReader& r, const std::string& pointer, engine::Vec2 size) {
    if (r.Ok() && !(size.x > 0 && size.y > 0)) r.Fail(pointer, "both sides must be greater than 0");
    if (r.Ok() && !(size.x <= kMostSize && size.y <= kMostSize)) r.Fail(pointer, "both sides must be at most " + Text(kMostSize));
}

// The limit is on the magnitude, so -360 to 360 pass and -361 is refused. A block or gate without
// an angle gets 0.
float Angle(JsonReader& r, const json& v, const std::string& p) {
    const float angle = Real(r, v, p, "angle", 0.0);
    RequireAtMost(r, JsonReader::Child(p, "angle"), std::abs(angle), kMostAngle);
    return angle;
}

// Reads one rock, wall or blocker; the three differ here in blocksByDefault alone, which applies
// when the file does not give "blocksDrawing". Without a size the block is 1 x 1.
LevelData::BlockEntry ReadBlock(JsonReader& r, const json& v, const std::string& p, bool blocksByDefault) {
    r.ExpectObject(v, p, {"at", "size", "angle", "blocksDrawing"});
    LevelData::BlockEntry block;
    block.at = r.Point(v, p, "at", std::nullopt);
    block.size = r.Point(v, p, "size", engine::Vec2{1, 1});
    RequireSize(r, JsonReader::Child(p, "size"), block.size);
    block.angle = Angle(r, v, p);
    block.blocksDrawing = r.Boolean(v, p, "blocksDrawing", blocksByDefault);
    return block;
}

void ReadCharacters(JsonReader& r, const json& doc, LevelData& level) {
    r.Each(doc, "", "units", [&](const json& v, const std::string& p) {
        r.ExpectObject(v, p, {"at", "gender"});
        // Values in braces are evaluated left to right, so a fault in "at" is met before one in
        // "gender". The order of reading thus decides which error the user sees.
        level.units.push_back({r.Point(v, p, "at", std::nullopt),
                               static_cast<Gender>(r.Choice(v, p, "gender", kGenders, std::nullopt))});
    }, kMostCharacters);
    // Catches a list that is present but empty; Read catches a missing one. ReadSolution relies on
    // this when it writes units.size() - 1 in its message, which would wrap around for an empty
    // list.
    if (r.Ok() && level.units.empty()) r.Fail("/units", "a level needs at least one character");
    r.Each(doc, "", "toilets", [&](const json& v, const std::string& p) {
        r.ExpectObject(v, p, {"at", "gender", "type"});
        // The fallback 1 is the position of "Toilet" in kToiletTypes, the same default as in
        // ToiletEntry; it has to follow if that list is reordered.
        level.toilets.push_back({r.Point(v, p, "at", std::nullopt),
                                 static_cast<ToiletGender>(r.Choice(v, p, "gender", kToiletGenders, std::nullopt)),
                                 static_cast<ToiletType>(r.Choice(v, p, "type", kToiletTypes, 1))});
    }, kMostToilets);
}

void ReadStandingHazards(JsonReader& r, const json& doc, LevelData& level) {
    r.Each(doc, "", "enemies", [&](const json& v, const std::string& p) {
        r.ExpectObject(v, p, {"at", "radius", "speed"});
        LevelData::EnemyEntry enemy{r.Point(v, p, "at", std::nullopt), Real(r, v, p, "radius", 2.0),
                                   Real(r, v, p, "speed", 1.0)};
        if (r.Ok() && !(enemy.radius > 0)) r.Fail(JsonReader::Child(p, "radius"), "must be greater than 0");
        // Speed 0 is allowed, unlike radius 0, so the lower bounds of the two differ on purpose of
        // the rule: >= here, > above.
        if (r.Ok() && !(enemy.speed >= 0)) r.Fail(JsonReader::Child(p, "speed"), "must be 0 or more");
        RequireAtMost(r, JsonReader::Child(p, "radius"), enemy.radius, kMostSize);
        RequireAtMost(r, JsonReader::Child(p, "speed"), enemy.speed, kMostSpeed);
        level.enemies.push_back(enemy);
    }, kMostOfAHazard);
    r.Each(doc, "", "rocks", [&](const json& v, const std::string& p) { level.rocks.push_back(ReadBlock(r, v, p, false)); },
           kMostOfAHazard);
    r.Each(doc, "", "walls", [&](const json& v, const std::string& p) { level.walls.push_back(ReadBlock(r, v, p, true)); },
           kMostOfAHazard);
    r.Each(doc, "", "blockers", [&](const json& v, const std::string& p) {
        level.blockers.push_back(ReadBlock(r, v, p, true));
    }, kMostOfAHazard);
}

void ReadMovingHazards(JsonReader& r, const json& doc, LevelData& level) {
    r.Each(doc, "", "cars", [&](const json& v, const std::string& p) {
        r.ExpectObject(v, p, {"at", "to", "duration"});
        LevelData::CarEntry car{r.Point(v, p, "at", std::nullopt), r.Point(v, p, "to", std::nullopt),
                               r.Integer(v, p, "duration", std::nullopt)};
        // Car times are whole seconds from 1 to 3600. Bee times below are real numbers, so 0.5 is
        // valid for a bee and not for a car.
        if (r.Ok() && car.duration <= 0) r.Fail(JsonReader::Child(p, "duration"), "must be a whole number of seconds, 1 or more");
        RequireAtMost(r, JsonReader::Child(p, "duration"), car.duration, kMostDuration);
        level.cars.push_back(car);
    }, kMostOfAHazard);
    r.Each(doc, "", "bees", [&](const json& v, const std::string& p) {
        r.ExpectObject(v, p, {"at", "to", "duration"});
        LevelData::BeeEntry bee{r.Point(v, p, "at", std::nullopt), r.Point(v, p, "to", std::nullopt),
                               Real(r, v, p, "duration", std::nullopt)};
        if (r.Ok() && !(bee.duration > 0)) r.Fail(JsonReader::Child(p, "duration"), "must be greater than 0");
        RequireAtMost(r, JsonReader::Child(p, "duration"), bee.duration, kMostDuration);
        level.bees.push_back(bee);
    }, kMostOfAHazard);
}

void ReadFurniture(JsonReader& r, const json& doc, LevelData& level) {
    r.Each(doc, "", "gates", [&](const json& v, const std::string& p) {
        r.ExpectObject(v, p, {"color", "lever", "at", "size", "angle"});
        LevelData::GateEntry gate;
        gate.color = static_cast<ColorType>(r.Choice(v, p, "color", kColors, std::nullopt));
        gate.lever = r.Point(v, p, "lever", std::nullopt);
        gate.at = r.Point(v, p, "at", std::nullopt);
        gate.size = r.Point(v, p, "size", engine::Vec2{3, 0.5f});
        RequireSize(r, JsonReader::Child(p, "size"), gate.size);
        gate.angle = Angle(r, v, p);
        level.gates.push_back(gate);
    }, kMostOfAHazard);
    r.Each(doc, "", "guides", [&](const json& v, const std::string& p) {
        r.ExpectObject(v, p, {"color", "unit", "route"});
        LevelData::GuideEntry guide;
        const bool ofACharacter = r.Find(v, p, "unit") != nullptr;
        if (r.Ok() && ofACharacter == (r.Find(v, p, "color") != nullptr)) {
            r.Fail(p, "needs either a \"color\" or the \"unit\" whose line colour it takes, not both");
        }
        if (ofACharacter) {
            guide.unit = r.Integer(v, p, "unit", std::nullopt);
            if (r.Ok() && (*guide.unit < 0 || *guide.unit >= static_cast<int>(level.units.size()))) {
                r.Fail(JsonReader::Child(p, "unit"), "must be the index of a character, 0 to " + std::to_string(level.units.size() - 1));
            }
        } else {
            guide.color = static_cast<ColorType>(r.Choice(v, p, "color", kColors, std::nullopt));
        }
        guide.route = r.Points(v, p, "route", 2);
        level.guides.push_back(std::move(guide));
    }, kMostGuides);
}

void ReadSolution(JsonReader& r, const json& doc, LevelData& level) {
    // Holds the characters that already have a line, because the lines may come in any order and
    // need not cover each character.
    std::set<int> seen;
    r.Each(doc, "", "solution", [&](const json& v, const std::string& p) {
        r.ExpectObject(v, p, {"unit", "line"});
        LevelData::SolutionLine line{r.Integer(v, p, "unit", std::nullopt), r.Points(v, p, "line", 1)};
        const std::string at = JsonReader::Child(p, "unit");
        // Needs level.units to be filled already. With three characters, 0 to 2 pass, while -1 and
        // 3 are refused.
        if (r.Ok() && (line.unit < 0 || line.unit >= static_cast<int>(level.units.size()))) {
            r.Fail(at, "must be the index of a character, 0 to " + std::to_string(level.units.size() - 1));
        }
        // insert reports false in `second` when the number was there before, so the test and the
        // recording are one step.
        if (r.Ok() && !seen.insert(line.unit).second) r.Fail(at, "character " + std::to_string(line.unit) + " has a line already");
        level.solution.push_back(std::move(line));
    }, kMostCharacters);
}

void ReadDifficulty(JsonReader& r, const json& doc, LevelData& level) {
    const json* stored = r.Find(doc, "", "difficulty");
    if (stored == nullptr) return;
    r.ExpectObject(*stored, "/difficulty", {"lost", "of", "firstWin", "layout"});
    LevelData::Difficulty difficulty;
    difficulty.lost = r.Integer(*stored, "/difficulty", "lost", std::nullopt);
    difficulty.of = r.Integer(*stored, "/difficulty", "of", std::nullopt);
    if (r.Ok() && difficulty.of < 1) r.Fail("/difficulty/of", "must be 1 or more");
    if (r.Ok() && (difficulty.lost < 0 || difficulty.lost > difficulty.of)) r.Fail("/difficulty/lost", "must be 0 to \"of\"");
    difficulty.firstWin = r.Integer(*stored, "/difficulty", "firstWin", 0);
    if (r.Ok() && difficulty.firstWin < 0) r.Fail("/difficulty/firstWin", "must be 0 or more");
    difficulty.layout = r.Text(*stored, "/difficulty", "layout", std::nullopt);
    const bool fingerprint = difficulty.layout.size() == 16 &&
                             std::all_of(difficulty.layout.begin(), difficulty.layout.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (r.Ok() && !fingerprint) r.Fail("/difficulty/layout", "must be the layout's fingerprint, 16 hexadecimal digits");
    level.difficulty = difficulty;
}

}  // namespace

std::optional<LevelData> LevelFile::Load(const std::string& path, DataError& error) {
    auto document = JsonReader::ParseFile(path, error);
    if (!document) return std::nullopt;
    return Read(path, *document, error);
}

namespace {

// Threads reading levels besides the caller's; each file is small, so a few are plenty.
std::size_t HelperReaders() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;
#else
    return std::min<std::size_t>(3, std::max(1u, std::thread::hardware_concurrency()) - 1);
#endif
}

struct LevelRead {
    std::optional<LevelData> level;
    DataError error;
};

// Every `stride`-th file from `first`: the files' sizes grow along an index, so interleaving
// shares the work evenly.
void ReadEvery(const std::vector<std::string>& paths, std::size_t first, std::size_t stride, std::vector<LevelRead>& reads) {
    for (std::size_t i = first; i < paths.size(); i += stride) reads[i].level = LevelFile::Load(paths[i], reads[i].error);
}

}  // namespace

std::optional<std::vector<LevelData>> LevelFile::LoadAll(const std::vector<std::string>& paths, DataError& error) {
    std::vector<LevelRead> reads(paths.size());
    const std::size_t stride = 1 + std::min(HelperReaders(), paths.size() / 2);
    std::vector<std::future<void>> helpers;
    for (std::size_t first = 1; first < stride; ++first) {
        helpers.push_back(std::async(std::launch::async, ReadEvery, std::cref(paths), first, stride, std::ref(reads)));
    }
    ReadEvery(paths, 0, stride, reads);
    for (auto& helper : helpers) helper.get();
    std::vector<LevelData> levels;
    levels.reserve(reads.size());
    for (LevelRead& read : reads) {
        if (!read.level) {
            error = std::move(read.error);
            return std::nullopt;
        }
        levels.push_back(std::move(*read.level));
    }
    return levels;
}

std::optional<LevelData> LevelFile::Read(const std::string& file, const json& doc, DataError& error) {
    JsonReader r(file);
    r.LimitPoints(kMostCoordinate, kMostPoints);
    r.ExpectObject(doc, "", {"format", "name", "tip", "view", "guidesEnabledOnStart", "goesRound", "units", "toilets", "enemies",
                             "rocks", "walls", "blockers", "cars", "bees", "gates", "guides", "solution", "difficulty"});
    if (r.Ok() && r.Integer(doc, "", "format", std::nullopt) != 1 && r.Ok()) r.Fail("/format", "must be 1");
    LevelData level;
    level.file = file;
    level.name = r.Text(doc, "", "name", std::string());
    if (r.Ok() && CharacterCount(level.name) > kMostNameCharacters) {
        r.Fail("/name", "must be at most " + std::to_string(kMostNameCharacters) + " characters long");
    }
    level.tip = r.Text(doc, "", "tip", std::string());
    if (r.Ok() && CharacterCount(level.tip) > kMostTipCharacters) {
        r.Fail("/tip", "must be at most " + std::to_string(kMostTipCharacters) + " characters long");
    }
    if (const json* view = r.Find(doc, "", "view")) {
        r.ExpectObject(*view, "/view", {"center", "height"});
        level.viewCenter = r.Point(*view, "/view", "center", engine::Vec2{0, 0});
        level.viewHeight = Real(r, *view, "/view", "height", 16.0);
        if (r.Ok() && !(level.viewHeight > 0)) r.Fail("/view/height", "must be greater than 0");
        RequireAtMost(r, "/view/height", level.viewHeight, kMostSize);
    }
    level.guidesEnabledOnStart = r.Boolean(doc, "", "guidesEnabledOnStart", false);
    level.goesRound = r.Boolean(doc, "", "goesRound", false);
    if (r.Ok() && r.Find(doc, "", "units") == nullptr) r.Fail("/units", "is required: a level needs at least one character");
    ReadCharacters(r, doc, level);
    ReadStandingHazards(r, doc, level);
    ReadMovingHazards(r, doc, level);
    ReadFurniture(r, doc, level);
    ReadSolution(r, doc, level);
    ReadDifficulty(r, doc, level);
    if (!r.Ok()) {
        error = r.Error();
        return std::nullopt;
    }
    return level;
}

std::optional<std::vector<std::string>> LevelFile::LoadIndex(const std::string& path, DataError& error) {
    auto document = JsonReader::ParseFile(path, error);
    if (!document) return std::nullopt;
    JsonReader r(path);
    r.ExpectObject(*document, "", {"levels"});
    std::vector<std::string> levels;
    // Entries are joined to the folder of the index, not to the working directory:
    // "levels/index.json" listing "001.json" leads to "001.json" inside "levels". The files are
    // not opened here, so a missing one shows up when it is loaded.
    const auto folder = std::filesystem::path(path).parent_path();
    if (r.Ok() && r.Find(*document, "", "levels") == nullptr) r.Fail("/levels", "is required");
    r.Each(*document, "", "levels", [&](const json& v, const std::string& p) {
        if (!v.is_string() || v.get<std::string>().empty()) {
            r.Fail(p, "must be the file name of a level");
            return;
        }
        levels.push_back((folder / v.get<std::string>()).string());
    }, kMostLevels);
    if (!r.Ok()) {
        error = r.Error();
        return std::nullopt;
    }
    return levels;
}

}  // namespace game
