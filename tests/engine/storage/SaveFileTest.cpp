/*
 * Tests the integer store that writes its file on each change, from plain reading and writing to
 * damaged contents. Most tests write through one SaveFile or put raw text in place, then open
 * another SaveFile, which has only the disk to go by. The shared fixture supplies an empty data
 * folder and a log capture, so a test can also check which files remain and that errors are
 * reported once, or not at all. A file that cannot be used is renamed rather than deleted, and the
 * store carries on with defaults.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/storage/SaveFile.h"
#include "tests/engine/storage/TempDataFolder.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SaveFile;
using testing_support::ReadText;
using testing_support::TempDataFolder;
using testing_support::WriteText;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class SaveFileTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder.path() / "save.json"; }

    TempDataFolder folder;
    // Starts capturing before the test body, so messages logged while a SaveFile is being opened
    // are counted as well.
    LogCapture capture;
};

TEST_F(SaveFileTest, ReadsBackWhatWasSetAndDefaultsForTheRest) {
    SaveFile save;
    EXPECT_EQ(save.file(), File());
    EXPECT_FALSE(save.HasKey("levels"));
    EXPECT_EQ(save.GetInt("levels"), 0);
    // The default given by the caller is returned as it is and is not stored, so each call may use
    // another one.
    EXPECT_EQ(save.GetInt("levels", -7), -7);

    EXPECT_TRUE(save.SetInt("levels", 12));
    EXPECT_TRUE(save.SetInt("levels", 13));
    EXPECT_TRUE(save.HasKey("levels"));
    EXPECT_EQ(save.GetInt("levels", -7), 13);
    EXPECT_THAT(capture.lines(), IsEmpty());
}

TEST_F(SaveFileTest, EveryChangeIsOnDiskForTheNextReader) {
    SaveFile writer;
    writer.SetInt("levels", 5);
    writer.SetInt("coins", -300);
    // The writer is still alive here, so the value must have reached the disk in SetInt itself,
    // not in a destructor.
    EXPECT_EQ(SaveFile().GetInt("levels"), 5);
    writer.DeleteKey("levels");
    {
        SaveFile reader;
        EXPECT_FALSE(reader.HasKey("levels"));
        EXPECT_EQ(reader.GetInt("coins"), -300);
    }
    writer.DeleteAll();
    EXPECT_FALSE(SaveFile().HasKey("coins"));
    // Only the file itself: every write went through a temporary file that was renamed.
    EXPECT_THAT(folder.Entries(), ElementsAre("save.json"));
    EXPECT_THAT(capture.lines(), IsEmpty());
}

TEST_F(SaveFileTest, FileIsAJsonObjectOfIntegers) {
    SaveFile save;
    save.SetInt("b", 2147483647);
    save.SetInt("a", -2147483648);
    // Compares parsed JSON, so key order and spacing in the file are free. The two values are the
    // ends of the 32-bit range.
    EXPECT_EQ(nlohmann::json::parse(ReadText(File())), nlohmann::json({{"a", -2147483648LL}, {"b", 2147483647}}));
}

TEST_F(SaveFileTest, AnyKeyTextSurvivesTheFile) {
    // Covers the empty key, characters that JSON must escape, braces that a format string would
    // interpret, and text beyond ASCII. The last key needs its explicit length of 10, or it would
    // end at the zero byte.
    const std::vector<std::string> keys = {"",          "with space", "quote\"d",      "back\\slash", "new\nline",
                                           "tab\tstop", "{0} {{",     "unicode ✓ é 日", "control \x01\x1f",
                                           std::string("nul\0inside", 10)};
    {
        SaveFile save;
        for (std::size_t i = 0; i < keys.size(); ++i) save.SetInt(keys[i], static_cast<int>(i) + 100);
    }
    SaveFile reader;
    // Values start at 100, so neither the fallback -1 nor a default 0 can pass for a stored one,
    // and two keys mixed up would show.
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(reader.GetInt(keys[i], -1), static_cast<int>(i) + 100) << i;
    // This key would exist if the last one had been cut off at its zero byte.
    EXPECT_FALSE(reader.HasKey("nul"));
    EXPECT_THAT(capture.lines(), IsEmpty());
}

// Bytes that are not UTF-8 cannot be JSON text: the write must still produce a file that reads
// back, and say what happened.
TEST_F(SaveFileTest, KeyThatIsNotUtf8IsReportedAndTheFileStaysReadable) {
    {
        SaveFile save;
        save.SetInt("good", 1);
        // The write counts as successful although the key cannot be stored unchanged; the problem
        // shows only in the log.
        EXPECT_TRUE(save.SetInt("bad \xff\xfe", 2));
    }
    EXPECT_THAT(capture.texts(LogLevel::Error), ElementsAre(AllOf(HasSubstr(File().string()), HasSubstr("UTF-8"))));
    // Drops the expected error, so the check below covers just the reopening.
    capture.Clear();
    EXPECT_EQ(SaveFile().GetInt("good"), 1);
    EXPECT_THAT(capture.lines(), IsEmpty());
}

TEST_F(SaveFileTest, WriteThatFailsIsLoggedKeptInMemoryAndRetriedWithTheNextChange) {
    const auto blocked = folder.path() / "blocked";
    WriteText(blocked, "a file where the folder should be");
    const auto file = blocked / "save.json";
    SaveFile save(file);
    // Opening is silent: a file that cannot exist yet is treated as a missing one, not as damage.
    EXPECT_THAT(capture.lines(), IsEmpty());

    EXPECT_FALSE(save.SetInt("levels", 4));
    EXPECT_THAT(capture.texts(LogLevel::Error), ElementsAre(HasSubstr(file.string())));
    EXPECT_EQ(save.GetInt("levels"), 4);

    std::filesystem::remove(blocked);
    // Setting another key writes the whole store, which also brings the earlier value 4 to disk.
    EXPECT_TRUE(save.SetInt("coins", 9));
    SaveFile reader(file);
    EXPECT_EQ(reader.GetInt("levels"), 4);
    EXPECT_EQ(reader.GetInt("coins"), 9);
}

TEST_F(SaveFileTest, LeftoverOfAnInterruptedWriteIsRemovedAndTheFileRead) {
    WriteText(File(), R"({"levels": 3})");
    WriteText(folder.path() / "save.json.tmp-4242", R"({"lev)");
    WriteText(folder.path() / "prefs.json.tmp-4242", R"({"mus)");
    EXPECT_EQ(SaveFile().GetInt("levels"), 3);
    // The cleanup goes by the file's own name: the save file's leftover is gone, while that of
    // prefs.json is left for its own store.
    EXPECT_THAT(folder.Entries(), ElementsAre("prefs.json.tmp-4242", "save.json"));
    EXPECT_THAT(capture.lines(), IsEmpty());
}

TEST_F(SaveFileTest, ExtremeValuesAndFreeLayoutAreAccepted) {
    // Both limits of int must pass, as must spaces and line breaks around the tokens.
    WriteText(File(), " {\n \"max\" : 2147483647,\"min\":-2147483648, \"zero\": 0, \"max\": 5 }\n");
    SaveFile save;
    EXPECT_EQ(save.GetInt("min"), -2147483648);
    EXPECT_EQ(save.GetInt("zero", 1), 0);
    EXPECT_EQ(save.GetInt("max"), 5);   // a repeated key: the last one counts
    EXPECT_THAT(capture.lines(), IsEmpty());
}

struct DamagedCase {
    const char* name;
    std::string contents;
};

void PrintTo(const DamagedCase& testCase, std::ostream* out) { *out << testCase.name; }

// Adds the parameter to the fixture through WithParamInterface, because SaveFileTest already
// derives from Test and TestWithParam would bring in a second one.
class DamagedSaveFile : public SaveFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveFile, IsLoggedMovedAsideAndReplacedByDefaults) {
    const std::string contents = GetParam().contents;
    WriteText(File(), contents);
    SaveFile save;
    EXPECT_EQ(save.GetInt("levels", 1), 1);
    EXPECT_FALSE(save.HasKey("levels"));
    // Together with the check further down this requires one single error that names both the
    // original path and the place the file was moved to.
    EXPECT_THAT(capture.texts(LogLevel::Error), ElementsAre(HasSubstr(File().string())));

    const std::vector<std::string> entries = folder.Entries();
    ASSERT_THAT(entries, ElementsAre(StartsWith("save.json.damaged-")));
    const auto aside = folder.path() / entries[0];
    EXPECT_THAT(capture.texts(LogLevel::Error), ElementsAre(HasSubstr(aside.string())));

    // New progress goes to a new file; the damaged copy stays as it was.
    EXPECT_TRUE(save.SetInt("levels", 2));
    EXPECT_EQ(ReadText(aside), contents);
    EXPECT_EQ(SaveFile().GetInt("levels"), 2);
    // Still only the error from the first opening: neither the new write nor the reopening may add
    // one.
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u);
}

// The cases run from text that is not JSON, through JSON that is not an object, to objects with a
// value that is not a 32-bit integer. 3.0 is refused although it is a whole number, and 2147483648
// and -2147483649 each lie one beyond the range. BinaryNoise gives its length of 4 because it
// begins with a zero byte.
INSTANTIATE_TEST_SUITE_P(
    SaveFile, DamagedSaveFile,
    ::testing::Values(DamagedCase{"Empty", ""}, DamagedCase{"NotJson", "levels=3"},
                      DamagedCase{"CutShort", R"({"levels": 3, "coi)"},
                      DamagedCase{"TrailingGarbage", R"({"levels": 3} x)"}, DamagedCase{"Array", "[1, 2]"},
                      DamagedCase{"Number", "7"}, DamagedCase{"Null", "null"},
                      DamagedCase{"TextValue", R"({"levels": "3"})"},
                      DamagedCase{"FractionValue", R"({"levels": 1.5})"},
                      DamagedCase{"WholeFloatValue", R"({"levels": 3.0})"},
                      DamagedCase{"BooleanValue", R"({"levels": true})"},
                      DamagedCase{"NestedValue", R"({"levels": {"n": 1}})"},
                      DamagedCase{"AboveInt32", R"({"levels": 2147483648})"},
                      DamagedCase{"BelowInt32", R"({"levels": -2147483649})"},
                      DamagedCase{"BeyondInt64", R"({"levels": 99999999999999999999})"},
                      DamagedCase{"BinaryNoise", std::string("\x00\xff{\x01", 4)}));

// Both files are damaged in quick succession, so the names of the copies must differ even then, or
// the second would replace the first.
TEST_F(SaveFileTest, DamagedAgainKeepsEveryEarlierCopy) {
    WriteText(File(), "first damage");
    SaveFile first;
    WriteText(File(), "second damage");
    SaveFile second;
    const std::vector<std::string> entries = folder.Entries();
    ASSERT_EQ(entries.size(), 2u);
    std::vector<std::string> contents = {ReadText(folder.path() / entries[0]), ReadText(folder.path() / entries[1])};
    // Sorted by content, because the order of the names need not follow the order of the damage.
    std::sort(contents.begin(), contents.end());
    EXPECT_THAT(contents, ElementsAre("first damage", "second damage"));
}

TEST_F(SaveFileTest, UnreadableFileIsMovedAside) {
    std::filesystem::create_directory(File());   // a folder cannot be read as a file
    SaveFile save;
    EXPECT_THAT(capture.texts(LogLevel::Error), ElementsAre(AllOf(HasSubstr(File().string()), HasSubstr("read"))));
    EXPECT_THAT(folder.Entries(), ElementsAre(StartsWith("save.json.damaged-")));
    // Moving the folder aside freed the name, so a regular file can be written there.
    EXPECT_TRUE(save.SetInt("levels", 1));
}

}  // namespace
