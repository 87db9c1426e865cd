/*
 * Puts IntStore through failures that come from the operating system: a file size limit, no free
 * descriptors, and temporary files left by other processes. Each test starts from a good file
 * holding level 7 and finally checks that this file is intact. The resource limits are provoked in
 * a forked child, so they cannot disturb the test process, which learns the result from the exit
 * code.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/storage/IntStore.h"
#include "tests/engine/storage/TempDataFolder.h"

namespace {

using testing_support::ReadText;
using testing_support::TempDataFolder;

// Runs `body` in a child process and returns its wait status; the child's exit code is 0 when
// `body` returned true.
template <class Body>
int InChild(Body body) {
    const pid_t child = ::fork();
    // _exit ends the child at once, without running the test framework's remaining code or
    // flushing output buffers copied from the parent.
    if (child == 0) ::_exit(body() ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

std::filesystem::path Seeded(const TempDataFolder& folder) {
    const auto file = folder.path() / "save.json";
    engine::IntStore seed(file);
    seed.SetInt("level", 7);
    EXPECT_TRUE(seed.Save());
    return file;
}

TEST(SaveFileFailure, AWriteBeyondTheFileSizeLimitFailsAndTheGameGoesOnWithTheOldFile) {
    TempDataFolder folder;
    const auto file = Seeded(folder);
    const std::string before = ReadText(file);
    const int status = InChild([&] {
        // 64 bytes is far too little: 50 entries of at least 9 characters, such as "key-0":0, need
        // 450 or more.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        engine::IntStore store(file);
        for (int i = 0; i < 50; ++i) store.SetInt("key-" + std::to_string(i), i);
        return !store.Save() && store.GetInt("key-3") == 3;  // refused, kept in memory
    });
    // Passing the limit raises SIGXFSZ, which kills a process by default. A normal exit shows that
    // the store got an error back instead.
    ASSERT_TRUE(WIFEXITED(status)) << "the writer was killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadText(file), before);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"save.json"}));
}

TEST(SaveFileFailure, AReadThatFailsForAPassingReasonIsNoDamageAndIsRetriedBeforeTheNextWrite) {
    TempDataFolder folder;
    const auto file = Seeded(folder);
    const int status = InChild([&] {
        // The descriptors are held until the first Save has been tried; closing them is what makes
        // the file readable again.
        std::vector<int> held;  // every descriptor the process may have, so that open fails
        for (int fd = ::open("/dev/null", O_RDONLY); fd >= 0; fd = ::open("/dev/null", O_RDONLY)) held.push_back(fd);
        engine::IntStore store(file);
        store.SetInt("sound", 1);
        // The store has not seen level 7 yet, so writing now would replace the file with one that
        // lacks it.
        const bool refusedBlind = !store.Save();
        for (int fd : held) ::close(fd);
        store.SetInt("music", 0);
        // The second Save must first read the file and merge: level comes from disk, sound and
        // music from memory.
        return refusedBlind && store.Save() && store.GetInt("level") == 7;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"save.json"}));  // nothing set aside
    engine::IntStore after(file);
    EXPECT_EQ(after.GetInt("level"), 7);
    EXPECT_EQ(after.GetInt("sound"), 1);
    EXPECT_TRUE(after.HasKey("music"));
}

TEST(SaveFileFailure, OnlyTemporariesOfWritersThatAreGoneAreCleanedUp) {
    TempDataFolder folder;
    const auto file = Seeded(folder);
    // The child exits at once and is waited for, so its process id no longer belongs to a process.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // The parent of the test process serves as a live writer, so a temporary file with its id must
    // stay.
    const std::string running = "save.json.tmp-" + std::to_string(::getppid());  // another copy, mid-write
    testing_support::WriteText(folder.path() / running, "{");
    testing_support::WriteText(folder.path() / ("save.json.tmp-" + std::to_string(gone)), "{");
    const engine::IntStore store(file);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"save.json", running}));
}

}  // namespace
