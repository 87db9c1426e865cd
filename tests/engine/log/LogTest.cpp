#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/storage/TempDataFolder.h"

namespace {

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;
using engine::LogLine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using testing_support::ReadText;

// A fresh folder for one test's files, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string. It
        // returns a pointer into that same buffer, which path_ copies before pattern goes away.
        std::string pattern = (std::filesystem::temp_directory_path() / "loolines-log-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sends this process's standard error into a file while it lives.
class StandardErrorToFile {
public:
    explicit StandardErrorToFile(const std::filesystem::path& file) {
        // Text still buffered belongs to the old target, so it is flushed before the descriptor
        // changes.
        std::fflush(stderr);
        // This second descriptor keeps the original target open after dup2 replaces STDERR_FILENO,
        // so the destructor can put it back.
        saved_ = ::dup(STDERR_FILENO);
        std::FILE* target = std::fopen(file.c_str(), "w");
        ::dup2(::fileno(target), STDERR_FILENO);
        // STDERR_FILENO now refers to the file by itself, so closing the stream does not end the
        // redirection.
        std::fclose(target);
    }
    ~StandardErrorToFile() {
        // Flushed before the descriptor is restored; otherwise buffered text would come out on the
        // original target and be missing from the file.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_;
};

TEST(Log, LevelsAndFormattingReachTheCapture) {
    LogCapture capture;
    Log::Info("plain {0} stays");   // no arguments: the text is not a format
    Log::Info("level {0} of {1}", 3, 40);
    Log::Error("cannot open {0}", std::string("a.json"));
    EXPECT_THAT(capture.lines(), ElementsAre(LogLine{LogLevel::Info, "plain {0} stays"},
                                             LogLine{LogLevel::Info, "level 3 of 40"},
                                             LogLine{LogLevel::Error, "cannot open a.json"}));
    EXPECT_THAT(capture.texts(LogLevel::Error), ElementsAre("cannot open a.json"));
}

TEST(Log, StandardErrorShowsTheLevelAndCanBeTurnedOff) {
    TempFolder folder;
    const auto file = folder.path() / "stderr.txt";
    {
        // The redirection ends with this inner block, before the file is read. The folder is
        // declared outside it, so the file still exists then.
        StandardErrorToFile redirect(file);
        Log::Info("shown {0}", 1);
        Log::Error("broken");
        Log::SetStandardErrorEnabled(false);
        Log::Info("hidden");
        Log::SetStandardErrorEnabled(true);
        Log::Info("shown again");
    }
    EXPECT_EQ(ReadText(file), "[info] shown 1\n[error] broken\n[info] shown again\n");
}

TEST(LogCapture, SeesOnlyWhatIsLoggedWhileItLives) {
    Log::Info("before");
    LogCapture outer;
    std::vector<std::string> seen;
    {
        // Both captures are alive from here, and each gets its own copy of the lines logged in
        // this block.
        LogCapture inner;
        // The callback runs as each line arrives, so seen still holds "both" after Clear has
        // emptied the lines that inner stored.
        inner.onLine = [&seen](const LogLine& line) { seen.push_back(line.text); };
        Log::Info("both");
        inner.Clear();
        Log::Error("both again");
        EXPECT_THAT(inner.lines(), ElementsAre(LogLine{LogLevel::Error, "both again"}));
    }
    Log::Info("outer only");
    EXPECT_THAT(seen, ElementsAre("both", "both again"));
    EXPECT_THAT(outer.texts(LogLevel::Info), ElementsAre("both", "outer only"));
}

// A sink that logs, or ends another capture, from inside its own Write must neither hang nor
// loop, and the capture it ended must not be called afterwards.
TEST(LogCapture, SinkMayLogAndRemoveSinksWhileWriting) {
    LogCapture first;
    // Held by pointer so that the callback below can end this capture in the middle of a write.
    auto second = std::make_unique<LogCapture>();
    first.onLine = [&second](const LogLine& line) {
        if (line.text != "end the second") return;
        second.reset();
        Log::Error("said from inside a sink");
    };
    Log::Info("end the second");
    Log::Info("after");
    EXPECT_THAT(first.texts(LogLevel::Info), ElementsAre("end the second", "after"));
    // The line logged from inside the callback does not come back to first, which is what keeps
    // the callback from feeding itself.
    EXPECT_TRUE(first.texts(LogLevel::Error).empty());
}

TEST(LogCapture, KeepsEveryLineFromManyThreadsWhole) {
    LogCapture capture;
    constexpr int kThreads = 8;
    constexpr int kLines = 500;
    Log::SetStandardErrorEnabled(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop changes it while the threads run; kLines is a constant and
        // needs no capture.
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) Log::Info("thread {0} line {1}", t, i);
        });
    }
    for (auto& thread : threads) thread.join();
    Log::SetStandardErrorEnabled(true);

    // Holds the index expected next from each thread. Lines of different threads may mix in
    // whatever order, but those of one thread must come as 0, 1, 2 and so on.
    std::vector<int> nextLine(kThreads, 0);
    for (const LogLine& line : capture.lines()) {
        int thread = -1;
        int index = -1;
        // Both numbers must be read, or the line was not whole. at() below throws for a thread
        // number outside 0 to 7.
        ASSERT_EQ(std::sscanf(line.text.c_str(), "thread %d line %d", &thread, &index), 2) << line.text;
        ASSERT_EQ(index, nextLine.at(static_cast<std::size_t>(thread))++) << "lines of one thread out of order";
    }
    // Each counter must end at 500, so a line lost at the end of a thread's run is noticed too.
    EXPECT_EQ(nextLine, std::vector<int>(kThreads, kLines));
}

TEST(Log, FileGetsTimestampedLinesAppendedUntilClosed) {
    TempFolder folder;
    const auto file = folder.path() / "loolines.log";
    { std::ofstream(file) << "earlier run\n"; }
    // The block above has already written a line and closed its stream, so OpenFile must append
    // and not truncate.
    ASSERT_TRUE(Log::OpenFile(file.string()));
    Log::Info("started {0}", "0.1.0");
    Log::Error("bad level {0}", 7);
    Log::CloseFile();
    Log::Info("not in the file");

    std::istringstream lines(ReadText(file));
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    // The time differs from run to run, so it is matched by its shape. MatchesRegex must match the
    // entire line, which leaves no room for extra text at either end.
    const std::string stamp = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z ";
    EXPECT_THAT(all, ElementsAre("earlier run", MatchesRegex(stamp + "\\[info\\] started 0\\.1\\.0"),
                                 MatchesRegex(stamp + "\\[error\\] bad level 7")));
}

TEST(Log, FileThatCannotBeOpenedIsReported) {
    TempFolder folder;
    LogCapture capture;
    // The folder "missing" is not created, so the file cannot be opened.
    const auto inMissingFolder = folder.path() / "missing" / "loolines.log";
    EXPECT_FALSE(Log::OpenFile(inMissingFolder.string()));
    Log::Info("still logging");
    // The failure is itself logged, as exactly one error that names the path, and later lines
    // still reach the capture.
    EXPECT_THAT(capture.texts(LogLevel::Error), ElementsAre(HasSubstr(inMissingFolder.string())));
    EXPECT_THAT(capture.texts(LogLevel::Info), ElementsAre("still logging"));
}

}  // namespace
