#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    return std::move(text).str();
}

// The big-endian 32-bit field at `at` of a file read whole (a PNG's width is at 16, its height at 20).
inline std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Runs the built loolines binary in a fresh folder of its own, with the offscreen video driver.
class LoolinesBinary : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Named by test and process, so that parallel runs of other builds never share it.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder_ = fs::path(testing::TempDir()) / ("loolines-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // A data folder of its own: copies of the game started by tests that run side by side
        // would find one shared folder in use.
        if (const char* data = std::getenv("LOOLINES_DATA_DIR")) sharedDataFolder_ = data;
        setenv("LOOLINES_DATA_DIR", (folder_ / "data").c_str(), 1);
    }
    void TearDown() override {
        if (sharedDataFolder_.empty()) {
            unsetenv("LOOLINES_DATA_DIR");
        } else {
            setenv("LOOLINES_DATA_DIR", sharedDataFolder_.c_str(), 1);
        }
        fs::remove_all(folder_);
    }

    Outcome Run(const std::string& arguments) const {
        const std::string command = std::string("'") + LOOLINES_BINARY + "' " + arguments + " >'" +
                                    (folder_ / "out").string() + "' 2>'" + (folder_ / "err").string() + "'";
        const int raw = std::system(command.c_str());
        Outcome outcome;
        outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        outcome.out = ReadAll(folder_ / "out");
        outcome.err = ReadAll(folder_ / "err");
        return outcome;
    }

    // Writes a file into the test's folder; its path, quoted for the shell. Appended piece by
    // piece: gcc 12 at -O3 misreads a chain of + on a temporary as an overlapping copy.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name) << text;
        std::string quoted = "'";
        quoted += (folder_ / name).string();
        quoted += '\'';
        return quoted;
    }

    fs::path folder_;

private:
    std::string sharedDataFolder_;
};

}  // namespace testing_support
