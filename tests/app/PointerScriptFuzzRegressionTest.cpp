// Input scripts the pointer-script fuzzer (fuzz/PointerScriptFuzzer.cpp) found faults with: a
// number beyond a double's range threw out of the reader, and a drag point beyond a float's range
// (or a crawling speed) overflowed the drag's frame count.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/sim/PointerScript.h"
#include "game/content/JsonReader.h"

namespace {

// Runs a text through both stages, the JSON parse and then the script's own checks. They share one
// error, so an empty result leaves its reason there whichever stage refused.
std::optional<app::PointerScript> Read(const std::string& text, game::DataError& error) {
    const auto document = game::JsonReader::Parse("found.json", text, error);
    return document ? app::PointerScript::Read("found.json", *document, error) : std::nullopt;
}

// The first number passes a double's limit of about 1.8e308, so the parse itself refuses it and
// the pointer stays empty. 31e39 fits a double but not a float, which ends near 3.4e38, so the
// refusal names that one point.
TEST(PointerScriptFuzzFinding, OutOfRangeNumbersAreRefused) {
    struct Case {
        const char* text;
        const char* pointer;
        const char* messagePart;
    };
    for (const Case& c : {Case{R"({"actions": [{"at": 2e1162147483648, "tap": [0, 0]}]})", "", "number is too large"},
                          Case{R"({ "actions": [
                                   { "at": 0.5, "drag": [[-3, -5], [-3, 5]], "speed": 10 },
                                   { "at": 1.0, "drag": [[3, -5], [31e39, 2]], "speed": 11 } ] })",
                               "/actions/1/drag/1", "point [x, y]"}}) {
        game::DataError error;
        EXPECT_FALSE(Read(c.text, error)) << c.text;
        EXPECT_EQ(error.pointer, c.pointer) << error.ToString();
        EXPECT_NE(error.message.find(c.messagePart), std::string::npos) << error.ToString();
    }
}

// Ten units at a speed of 1e-300 take 1e301 seconds, or 6e302 frames at 60 a second. That is far
// beyond a 64-bit count, yet the offset must still come out larger than the run.
TEST(PointerScriptFuzzFinding, ACrawlingDragHoldsThePointerForLongerThanAnyRun) {
    game::DataError error;
    auto script = Read(R"({"actions": [{"at": 0, "drag": [[0, 0], [0, 10]], "speed": 1e-300}]})", error);
    ASSERT_TRUE(script) << error.ToString();
    const long long longestRun = 60LL * 60;
    EXPECT_GT(app::PointerScript::DragReleaseOffset({{0, 0}, {0, 10}}, 1e-300, 60), longestRun);
    EXPECT_TRUE(script->Next(0, 0.0).down);
    for (long long frame = 1; frame <= longestRun; ++frame) {
        const auto step = script->Next(frame, static_cast<double>(frame) / 60.0);
        ASSERT_FALSE(step.up) << "released at frame " << frame;
    }
    // The release is still to come, so the script is not done.
    EXPECT_FALSE(script->Finished());
}

}  // namespace
