/*
 * Tests the integer store that keeps changes in memory until Flush writes them. A test changes one
 * long-lived store and looks at the disk through short-lived PreferenceStore objects, which read
 * the file afresh. The captured log shows that normal use is silent and that damage or a failed
 * write gives exactly one error naming the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/engine/storage/TempDataFolder.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PreferenceStore;
using testing_support::TempDataFolder;
using testing_support::WriteText;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

TEST(PreferenceStore, ChangesReachTheFileOnlyWhenFlushed) {
    TempDataFolder folder;
    LogCapture capture;
    PreferenceStore prefs;
    EXPECT_EQ(prefs.file(), folder.path() / "prefs.json");
    prefs.SetInt("sound", 0);
    prefs.SetInt("music", 1);
    EXPECT_EQ(prefs.GetInt("sound", 1), 0);
    // A new store knows only what is on disk, so it must not see the pending values.
    EXPECT_FALSE(PreferenceStore().HasKey("sound"));
    EXPECT_THAT(folder.Entries(), IsEmpty());

    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(PreferenceStore().GetInt("sound", 1), 0);

    prefs.DeleteKey("music");
    // Deleting is a pending change too: the file keeps the key until the next Flush.
    EXPECT_TRUE(PreferenceStore().HasKey("music"));
    EXPECT_TRUE(prefs.Flush());
    EXPECT_FALSE(PreferenceStore().HasKey("music"));
    EXPECT_THAT(folder.Entries(), ElementsAre("prefs.json"));
    EXPECT_THAT(capture.lines(), IsEmpty());
}

TEST(PreferenceStore, DamagedFileIsSetAsideAndDefaultsUsed) {
    TempDataFolder folder;
    LogCapture capture;
    // Valid JSON, but the value is text instead of an integer, which is enough to count as damage.
    WriteText(folder.path() / "prefs.json", R"({"sound": "on"})");
    PreferenceStore prefs;
    EXPECT_EQ(prefs.GetInt("sound", 1), 1);
    EXPECT_THAT(capture.texts(LogLevel::Error), ElementsAre(HasSubstr((folder.path() / "prefs.json").string())));
    EXPECT_THAT(folder.Entries(), ElementsAre(StartsWith("prefs.json.damaged-")));
}

TEST(PreferenceStore, FailedFlushIsLoggedAndKeptForTheNextFlush) {
    TempDataFolder folder;
    LogCapture capture;
    const auto blocked = folder.path() / "blocked";
    // A plain file stands where the parent folder is needed, so the write cannot succeed whatever
    // rights the user has.
    WriteText(blocked, "");
    PreferenceStore prefs(blocked / "prefs.json");
    prefs.SetInt("sound", 0);
    EXPECT_FALSE(prefs.Flush());
    EXPECT_THAT(capture.texts(LogLevel::Error), ElementsAre(HasSubstr((blocked / "prefs.json").string())));
    EXPECT_EQ(prefs.GetInt("sound", 1), 0);

    // With the obstacle gone, Flush has to create the folder itself and write the value still
    // pending from the failed attempt.
    std::filesystem::remove(blocked);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(PreferenceStore(blocked / "prefs.json").GetInt("sound", 1), 0);
}

}  // namespace
