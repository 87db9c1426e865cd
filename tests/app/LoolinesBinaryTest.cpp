#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/LoolinesBinary.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LoolinesBinary;
using testing_support::ReadAll;
using testing_support::BigEndian;

TEST_F(LoolinesBinary, PlayRunsFramesAndSavesTheWindowAsPng) {
    const auto shot = folder_ / "shot.png";
    const auto outcome = Run("play --frames 3 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string png = ReadAll(shot);
    // The header fields read below end at byte 24: chunk type at 12, width at 16, height at 20.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // The default size of the window, 540 x 960.
    EXPECT_EQ(BigEndian(png, 16), 540u);
    EXPECT_EQ(BigEndian(png, 20), 960u);
}

TEST_F(LoolinesBinary, PlayReportsAScreenshotItCannotWrite) {
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const auto outcome = Run("play --frames 1 --screenshot '" + (folder_ / "missing" / "shot.png").string() + "'");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("missing/shot.png"), std::string::npos) << outcome.err;
}

TEST_F(LoolinesBinary, VersionAndHelp) {
    const auto version = Run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("loolines ") + LOOLINES_VERSION + "\n");

    const auto help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("  play"), std::string::npos) << help.out;

    const auto playHelp = Run("play --help");
    EXPECT_EQ(playHelp.status, 0);
    EXPECT_NE(playHelp.out.find("--screenshot PATH"), std::string::npos) << playHelp.out;
}

struct UsageCase {
    std::string name;
    std::string arguments;
    std::string mentions;  // what the message on standard error must name
};

// gtest finds this by name to print the parameter in its messages; without it the struct would
// appear as raw bytes.
void PrintTo(const UsageCase& testCase, std::ostream* out) { *out << testCase.name; }

class LoolinesBinaryUsage : public LoolinesBinary, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(LoolinesBinaryUsage, ExitsWithStatusTwoAndSaysWhy) {
    const auto outcome = Run(GetParam().arguments);
    EXPECT_EQ(outcome.status, 2);
    // Nothing may reach standard output, so a script reading it never mistakes an error for a
    // result.
    EXPECT_TRUE(outcome.out.empty()) << outcome.out;
    EXPECT_NE(outcome.err.find(GetParam().mentions), std::string::npos) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, LoolinesBinaryUsage,
                         ::testing::Values(UsageCase{"NoCommand", "", "usage: loolines"},
                                           UsageCase{"UnknownCommand", "fly", "unknown command 'fly'"},
                                           UsageCase{"UnknownOption", "--fly", "unknown option '--fly'"},
                                           UsageCase{"UnknownPlayOption", "play --fly", "unknown option '--fly'"},
                                           UsageCase{"StrayOperand", "play level.json", "unexpected argument 'level.json'"},
                                           UsageCase{"MissingValue", "play --frames", "'--frames' needs a value"},
                                           UsageCase{"NotANumber", "play --frames 2x", "whole number, not '2x'"},
                                           UsageCase{"TooFewFrames", "play --frames 0", "at least 1"}),
                         [](const auto& param) { return param.param.name; });

#ifndef LOOLINES_LIBRARIES_LINKED
// The libraries the dynamic loader opened for one run of the binary, as glibc reports them.
std::string LibrariesOpened(const std::function<testing_support::Outcome()>& run, const fs::path& folder) {
    const fs::path log = folder / "ld";
    setenv("LD_DEBUG", "libs", 1);
    setenv("LD_DEBUG_OUTPUT", log.string().c_str(), 1);
    const testing_support::Outcome outcome = run();
    unsetenv("LD_DEBUG");
    unsetenv("LD_DEBUG_OUTPUT");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    std::string opened;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("ld.")) opened += ReadAll(entry.path());
    }
    return opened;
}

TEST_F(LoolinesBinary, OnlyCommandsWithAWindowOpenSdlAndNoneOpensCurlForBundledContent) {
    const std::string level = std::string(LOOLINES_SOURCE_DIR) + "/tests/fixtures/levels/two-characters.json";
    const std::string input = std::string(LOOLINES_SOURCE_DIR) + "/tests/fixtures/input/two-characters.json";
    const std::string headless = LibrariesOpened([&] { return Run("sim '" + level + "' --input '" + input + "'"); }, folder_);
    ASSERT_NE(headless.find("libBulletCollision"), std::string::npos) << "glibc reported nothing:\n" << headless;
    EXPECT_EQ(headless.find("libSDL2"), std::string::npos) << headless;
    EXPECT_EQ(headless.find("libcurl"), std::string::npos) << headless;

    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const std::string played = LibrariesOpened([&] { return Run("play --offline --frames 2"); }, folder_);
    EXPECT_NE(played.find("libSDL2-2.0.so.0"), std::string::npos) << played;
    EXPECT_NE(played.find("libSDL2_ttf"), std::string::npos) << played;
    EXPECT_EQ(played.find("libcurl"), std::string::npos) << played;
}
#endif

}  // namespace
