/*
 * Checks how the data folder is chosen from environment variables and when the process-wide stores
 * start using a new one. The folder is looked up from the environment at the time of the call, so
 * each test arranges variables first and asks afterwards. All of that state belongs to the
 * process, so it is put back by destructors in reverse order of construction, and the application
 * name by a call at the end of its test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Stores.h"
#include "game/content/GameDataFolder.h"
#include "tests/engine/storage/TempDataFolder.h"

namespace {

using testing_support::TempDataFolder;

// Sets or clears one environment variable while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may become stale
        // once setenv or unsetenv runs.
        if (const char* previous = std::getenv(name)) previous_ = previous;
        Apply(value);
    }
    // An empty previous_ means the variable was not set before, so it is removed again rather than
    // set to an empty string.
    ~ScopedVariable() { Apply(previous_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> previous_;
};

struct FolderCase {
    const char* name;
    std::optional<std::string> dataDir;   // "@" stands for the test's own folder
    std::optional<std::string> xdgDataHome;
    std::string expected;                 // below the test's own folder
};

void PrintTo(const FolderCase& testCase, std::ostream* out) { *out << testCase.name; }

class DataFolderChoice : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderChoice, FollowsTheEnvironmentAndIsCreated) {
    TempDataFolder root;
    const std::string base = root.path().string();
    // With base "/tmp/x", "@/xdg" becomes "/tmp/x/xdg". Unset, empty and relative values pass
    // through unchanged, since they are cases of their own.
    const auto rooted = [&base](const std::optional<std::string>& value) -> std::optional<std::string> {
        if (!value || value->empty() || value->front() != '@') return value;
        return base + value->substr(1);
    };
    const FolderCase& c = GetParam();
    ScopedVariable home("HOME", base + "/home");
    // Overrides the value that root has just set. It is destroyed before root, so root's value
    // returns first and then the one from before the test.
    ScopedVariable dataDir("LOOLINES_DATA_DIR", rooted(c.dataDir));
    ScopedVariable xdg("XDG_DATA_HOME", rooted(c.xdgDataHome));

    const std::filesystem::path folder = engine::DataFolder();
    EXPECT_EQ(folder, root.path() / c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

INSTANTIATE_TEST_SUITE_P(
    DataFolder, DataFolderChoice,
    ::testing::Values(FolderCase{"SettingWins", "@/chosen/deep", "@/xdg", "chosen/deep"},
                      FolderCase{"EmptySettingIgnored", "", "@/xdg", "xdg/loolines"},
                      FolderCase{"XdgDataHome", std::nullopt, "@/xdg", "xdg/loolines"},
                      FolderCase{"RelativeXdgIgnored", std::nullopt, "relative/xdg", "home/.local/share/loolines"},
                      FolderCase{"Home", std::nullopt, std::nullopt, "home/.local/share/loolines"}));

TEST(DataFolder, IsNamedByTheApplication) {
    TempDataFolder root;
    ScopedVariable home("HOME", root.path().string());
    ScopedVariable xdg("XDG_DATA_HOME", std::nullopt);
    ScopedVariable moved("OTHER_GAME_DIR", (root.path() / "moved").string());
    engine::SetDataFolderName({"other-game", "OTHER_GAME_DIR"});
    EXPECT_EQ(engine::DataFolder(), root.path() / "moved");
    // A second guard on the same variable: it remembers the "moved" path and clears it. On
    // leaving, it restores that path before the first guard restores the original state.
    ScopedVariable notMoved("OTHER_GAME_DIR", std::nullopt);
    EXPECT_EQ(engine::DataFolder(), root.path() / ".local/share/other-game");
    // The folder name is shared by the whole process, so later tests in this program would
    // otherwise look for the other game's folder.
    game::UseGameDataFolder();
}

TEST(Stores, OpenInTheDataFolderOfTheMomentAfterAReset) {
    TempDataFolder first;
    engine::Saves().SetInt("levels", 3);
    engine::Preferences().SetInt("sound", 0);
    EXPECT_TRUE(engine::Preferences().Flush());
    // Stays in memory only, so the reset caused by the second folder must lose it.
    engine::Preferences().SetInt("music", 0);   // never flushed
    EXPECT_EQ(&engine::Saves(), &engine::Saves());
    {
        // Resets the stores on entry and again on exit, so the accesses after this block open the
        // first folder's files anew.
        TempDataFolder second;
        EXPECT_FALSE(engine::Saves().HasKey("levels"));
        engine::Saves().SetInt("levels", 8);
        EXPECT_EQ(engine::Saves().file(), second.path() / "save.json");
        EXPECT_EQ(engine::Preferences().file(), second.path() / "prefs.json");
    }
    EXPECT_EQ(engine::Saves().GetInt("levels"), 3);
    EXPECT_EQ(engine::Preferences().GetInt("sound", 1), 0);
    EXPECT_FALSE(engine::Preferences().HasKey("music"));
}

}  // namespace
