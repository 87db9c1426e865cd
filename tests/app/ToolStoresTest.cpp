/*
 * Plants two damaged files in a temporary data folder, points LOOLINES_DATA_DIR at it and runs one
 * headless tool per test case. Afterwards the folder must hold the same names with the same
 * contents. The variable belongs to the whole test process, so SetUp remembers its value and
 * TearDown puts it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/support/LoolinesBinary.h"
#include "tests/support/SimTrace.h"

namespace {

namespace fs = std::filesystem;
using testing_support::kFixtures;

// The headless tools run on stores of their own: a player's data folder, even one with files the
// game would move aside as damaged, is neither read nor written.
class ToolStores : public testing_support::LoolinesBinary, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        LoolinesBinary::SetUp();
        // Copied into a string because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* data = std::getenv("LOOLINES_DATA_DIR")) kept_ = data;
        data_ = folder_ / "data";
        fs::create_directories(data_);
        // The two files are damaged in different ways: the first does not parse at all, while the
        // second is valid JSON but an array instead of an object.
        std::ofstream(data_ / "save.json") << "{ not json";
        std::ofstream(data_ / "prefs.json") << "[1, 2]";
        setenv("LOOLINES_DATA_DIR", data_.c_str(), 1);
    }
    void TearDown() override {
        // An empty kept_ means there was no value to restore, so the variable is removed.
        if (kept_.empty()) {
            unsetenv("LOOLINES_DATA_DIR");
        } else {
            setenv("LOOLINES_DATA_DIR", kept_.c_str(), 1);
        }
        LoolinesBinary::TearDown();
    }
    std::set<std::string> DataFiles() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(data_)) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path data_;
    std::string kept_;
};

TEST_P(ToolStores, LeaveThePlayersDataFolderAsItWas) {
    const auto run = Run(GetParam());
    EXPECT_EQ(run.status, 0) << run.err;
    // The names show a file that was added, moved or deleted; the contents checked next show one
    // rewritten in place.
    EXPECT_EQ(DataFiles(), (std::set<std::string>{"save.json", "prefs.json"}));
    EXPECT_EQ(testing_support::ReadAll(data_ / "save.json"), "{ not json");
    EXPECT_EQ(testing_support::ReadAll(data_ / "prefs.json"), "[1, 2]");
}

// The last argument names each case by the command's first word, giving sim, check and session.
// Gtest needs these names to be unique and free of spaces and quotes, so a second case for the
// same tool would need another naming rule.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolStores,
    ::testing::Values("sim '" + kFixtures + "levels/two-characters.json' --input '" + kFixtures + "input/two-characters.json'",
                      "check '" + kFixtures + "levels/two-characters.json'",
                      "session --input '" + kFixtures + "session/won-then-lost.json' --seconds 12"),
    [](const auto& param) { return param.param.substr(0, param.param.find(' ')); });

}  // namespace
