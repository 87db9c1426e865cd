#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/FileWatch.h"

namespace {

namespace fs = std::filesystem;

class FileWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::path(testing::TempDir()) / ("loolines-watch-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name) << text;
        return folder_ / name;
    }
    static void SetModified(const fs::path& file, const timespec& when) {
        const timespec times[2] = {when, when};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    }
    static timespec Modified(const fs::path& file) {
        struct stat info {};
        ::stat(file.c_str(), &info);
        return info.st_mtim;
    }

    fs::path folder_;
};

TEST_F(FileWatchTest, AnyReplacementCountsWhateverItsModificationTime) {
    const fs::path level = Write("level.json", "{\"a\": 1}");
    const timespec original = Modified(level);
    app::FileWatch watch;
    double now = 0.0;
    watch.Watch(level, now);
    EXPECT_FALSE(watch.Changed(now += 1.0));

    // mv of a file with the very same time and size over it (a copy kept with cp -p, say)
    const fs::path same = Write("same.json", "{\"a\": 2}");
    SetModified(same, original);
    fs::rename(same, level);
    EXPECT_TRUE(watch.Changed(now += 1.0));
    EXPECT_FALSE(watch.Changed(now += 1.0));

    // cp -p of an older file onto it: the same file written again, its time set back
    std::ofstream(level) << "{\"a\": 3}";
    SetModified(level, timespec{original.tv_sec - 3600, 0});
    EXPECT_TRUE(watch.Changed(now += 1.0));

    fs::remove(level);  // mid-save, no file at all: no change yet
    EXPECT_FALSE(watch.Changed(now += 1.0));
    Write("level.json", "{\"a\": 4}");
    EXPECT_TRUE(watch.Changed(now += 1.0));
}

}  // namespace
