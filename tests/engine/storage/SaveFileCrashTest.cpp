#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/log/LogCapture.h"
#include "engine/storage/IntStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/ThreadFileWriter.h"
#include "tests/engine/storage/TempDataFolder.h"

namespace {

using testing_support::TempDataFolder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kFillerKeys = 400;   // a file of several kilobytes, so a torn write would show

std::string Filler(int i) { return "filler-" + std::to_string(i); }

// The child: counts up from what the file holds, one SaveFile write per value, and reports each
// value once it is on disk. It runs until killed (or, should the parent be gone, gives up after
// a while). With the game's worker-thread writer, every few values it waits for the disk, and
// is killed as often with writes in flight on the worker as within one of its own.
[[noreturn]] void CountUntilKilled(const std::filesystem::path& file, int confirmations, bool onWorker) {
    if (onWorker) engine::SetFileWriter(std::make_unique<engine::ThreadFileWriter>());
    engine::SaveFile save(file);
    int value = save.GetInt("counter");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < giveUp) {
        if (!save.SetInt("counter", ++value)) ::_exit(1);
        if (onWorker && value % 4 != 0) continue;
        engine::FileWrites().Finish();
        if (::write(confirmations, &value, sizeof value) != sizeof value) ::_exit(1);
    }
    ::_exit(0);
}

// The last value the child confirmed, or `none` if it confirmed nothing.
int LastConfirmed(int confirmations, int none) {
    int last = none;
    int value = 0;
    while (::read(confirmations, &value, sizeof value) == sizeof value) last = value;
    return last;
}

class SaveFileCrash : public ::testing::TestWithParam<bool> {};

// A writer killed at a random moment must leave the file whole: it holds the last value
// confirmed before the kill, or one the writer was busy with since, and every other key.
TEST_P(SaveFileCrash, KilledWriterLeavesAWholeFileWithTheLastValue) {
    const bool onWorker = GetParam();
    TempDataFolder folder;
    const auto file = folder.path() / "save.json";
    {
        engine::IntStore seed(file);
        for (int i = 0; i < kFillerKeys; ++i) seed.SetInt(Filler(i), i);
        ASSERT_TRUE(seed.Save());
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 20000);

    int seen = 0;
    bool written = false;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            CountUntilKilled(file, pipeEnds[1], onWorker);
        }
        ::close(pipeEnds[1]);
        // The first writer is killed only after a write is through, so that however slow the
        // disk, at least one kill finds a value written; the others at a random moment.
        int first = seen;
        if (round == 0) {
            ASSERT_EQ(::read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        const int confirmed = LastConfirmed(pipeEnds[0], first);
        ::close(pipeEnds[0]);
        written = written || confirmed > 0;

        engine::LogCapture capture;
        const engine::SaveFile reader(file);
        ASSERT_THAT(capture.lines(), IsEmpty());
        if (written) {
            ASSERT_TRUE(reader.HasKey("counter")) << "a confirmed value went missing";
        }
        const int value = reader.GetInt("counter");
        ASSERT_GE(value, std::max(seen, confirmed));
        // Unconfirmed values since: one in the writer's own hands, a few more on the worker.
        ASSERT_LE(value, std::max(seen, confirmed) + (onWorker ? 4 : 1));
        for (int i = 0; i < kFillerKeys; i += 37) ASSERT_EQ(reader.GetInt(Filler(i), -1), i);
        // Opening it cleared the killed write's temporary file; nothing else was left.
        ASSERT_THAT(folder.Entries(), ElementsAre("save.json"));
        seen = value;
    }
    EXPECT_GT(seen, 0) << "no write ever finished before a kill";
}

INSTANTIATE_TEST_SUITE_P(Writers, SaveFileCrash, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "OnTheWorkerThread" : "InTheLoop"; });

}  // namespace
