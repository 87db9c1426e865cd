#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/storage/DataFolderLock.h"
#include "tests/engine/storage/TempDataFolder.h"

extern char** environ;

namespace {

using engine::DataFolderLock;
using testing_support::TempDataFolder;

TEST(DataFolderLock, ASecondHolderIsToldWhoHasTheFolderUntilTheFirstLetsGo) {
    TempDataFolder folder;
    {
        const DataFolderLock first(folder.path());
        ASSERT_EQ(first.state(), DataFolderLock::State::Held) << first.problem();
        const DataFolderLock second(folder.path());
        EXPECT_EQ(second.state(), DataFolderLock::State::InUse);
        EXPECT_EQ(second.problem(), "process " + std::to_string(::getpid()) + " has it in use");
    }
    EXPECT_EQ(DataFolderLock(folder.path()).state(), DataFolderLock::State::Held);
    EXPECT_EQ(DataFolderLock(folder.path() / "missing").state(), DataFolderLock::State::Unavailable);
}

// A program the game starts (the browser for an address) must not keep the folder locked after
// the game has gone.
TEST(DataFolderLock, AProgramStartedMeanwhileDoesNotKeepTheLock) {
    TempDataFolder folder;
    pid_t child = 0;
    {
        const DataFolderLock game(folder.path());
        ASSERT_EQ(game.state(), DataFolderLock::State::Held);
        const char* arguments[] = {"sleep", "30", nullptr};
        ASSERT_EQ(::posix_spawnp(&child, "sleep", nullptr, nullptr, const_cast<char* const*>(arguments), environ), 0);
    }
    EXPECT_EQ(DataFolderLock(folder.path()).state(), DataFolderLock::State::Held);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

}  // namespace
