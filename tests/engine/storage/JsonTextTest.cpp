#include <gtest/gtest.h>

#include <string>

#include "engine/log/LogCapture.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/SaveFile.h"
#include "tests/engine/storage/TempDataFolder.h"

namespace {

using testing_support::TempDataFolder;

std::string Nested(std::size_t depth, const std::string& inside = "1") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST(JsonText, NestingBeyondTheLimitIsRefusedWithItsPlaceBeforeAnythingIsBuilt) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // empty when the text is read
    };
    const std::string deepest = Nested(engine::kMostJsonDepth);
    for (const Case& c : {
             Case{"at the limit", deepest, ""},
             Case{"one level more", Nested(engine::kMostJsonDepth + 1), "nested deeper than 256 levels at line 1, column 257"},
             Case{"objects count as levels", "{\"a\":" + Nested(engine::kMostJsonDepth) + "}", "at line 1, column 261"},
             Case{"70,000 levels", Nested(70000), "nested deeper than 256 levels at line 1, column 257"},
             Case{"on a later line", "{\n  \"deep\": " + Nested(300) + "}", "at line 2, column 266"},
             Case{"brackets inside texts do not count", "[\"" + std::string(1000, '[') + "\"]", ""},
             Case{"nor after an escaped quote", "[\"\\\"" + std::string(1000, '{') + "\"]", ""},
             Case{"not JSON", "{\"a\": 1,\n \"b\" 2}", "not valid JSON at line 2, column 6"},
             Case{"a number beyond a double", "[1e400]", "a number is too large"},
         }) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto document = engine::ParseJson(c.text, error);
        EXPECT_EQ(document.has_value(), std::string(c.error).empty()) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// A stored file nested too deep is damaged like any other: set aside, the store starts empty.
TEST(JsonText, AStoredFileNestedTooDeepIsSetAside) {
    TempDataFolder folder;
    testing_support::WriteText(folder.path() / "save.json", "{\"Level\": " + Nested(70000) + "}");
    engine::LogCapture log;
    const engine::SaveFile save(folder.path() / "save.json");
    EXPECT_FALSE(save.HasKey("Level"));
    ASSERT_EQ(log.texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.texts(engine::LogLevel::Error)[0].find("nested deeper than 256 levels at line 1, column 266"),
              std::string::npos)
        << log.texts(engine::LogLevel::Error)[0];
    const auto entries = folder.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].rfind("save.json.damaged-", 0), 0u);
}

}  // namespace
