#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/storage/DurableFile.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/ThreadFileWriter.h"
#include "tests/engine/storage/TempDataFolder.h"

namespace {

using testing_support::ReadText;
using testing_support::TempDataFolder;

// A disk whose first write waits until the test lets it go, so the test sees what callers do
// meanwhile; every write is recorded, then done for real.
class HeldDisk {
public:
    engine::ThreadFileWriter::WriteFile Writer() {
        return [this](const std::filesystem::path& file, const std::string& text) {
            {
                std::lock_guard lock(mutex_);
                written_.push_back(file.filename().string() + "=" + text);
                if (written_.size() > 1) return engine::DurableFile(file).Write(text);
            }
            started_.set_value();
            released_.wait();
            return engine::DurableFile(file).Write(text);
        };
    }
    void WaitUntilHeld() { started_.get_future().wait(); }
    void Release() { release_.set_value(); }
    std::vector<std::string> written() {
        std::lock_guard lock(mutex_);
        return written_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> written_;
    std::promise<void> started_;
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future().share();
};

// The ones asked for while the disk was held are written after it, in order, the same file's
// texts once, with the newest; every caller hears of the outcome, and Finish waits for all.
TEST(ThreadFileWriter, WritesInOrderOffTheCallersThreadWithLaterTextsOfAFileCoalesced) {
    TempDataFolder folder;
    HeldDisk disk;
    engine::ThreadFileWriter writer(disk.Writer());
    std::atomic<int> told = 0;
    const auto count = [&told](bool written) { told += written ? 1 : 100; };
    writer.Write(folder.path() / "a", "1", count);
    disk.WaitUntilHeld();
    writer.Write(folder.path() / "a", "2", count);  // returns at once: nothing waits for the disk
    writer.Write(folder.path() / "b", "x", count);
    writer.Write(folder.path() / "a", "3", count);
    EXPECT_EQ(disk.written(), std::vector<std::string>{"a=1"});
    disk.Release();
    writer.Finish();
    EXPECT_EQ(disk.written(), (std::vector<std::string>{"a=1", "a=3", "b=x"}));
    EXPECT_EQ(told, 4);
    EXPECT_EQ(ReadText(folder.path() / "a"), "3");
    EXPECT_EQ(ReadText(folder.path() / "b"), "x");
}

TEST(ThreadFileWriter, WritesStillWaitingAreDoneBeforeTheWriterGoes) {
    TempDataFolder folder;
    HeldDisk disk;
    {
        engine::ThreadFileWriter writer(disk.Writer());
        writer.Write(folder.path() / "a", "1");
        disk.WaitUntilHeld();
        writer.Write(folder.path() / "b", "2");
        disk.Release();
    }
    EXPECT_EQ(ReadText(folder.path() / "b"), "2");
}

// A store whose file is written on the worker: the change returns at once, reaches the disk
// whole, and a write that fails there leaves the store unsaved, to be written again.
TEST(ThreadFileWriter, AStoreChangeReturnsAtOnceAndAFailedWriteIsTriedAgain) {
    TempDataFolder folder;
    HeldDisk disk;
    engine::SetFileWriter(std::make_unique<engine::ThreadFileWriter>(disk.Writer()));
    engine::SaveFile save(folder.path() / "save.json");
    EXPECT_TRUE(save.SetInt("Level", 4));
    disk.WaitUntilHeld();
    EXPECT_TRUE(save.SetInt("Level", 5));
    disk.Release();
    engine::FileWrites().Finish();
    EXPECT_EQ(engine::SaveFile(folder.path() / "save.json").GetInt("Level"), 5);

    testing_support::WriteText(folder.path() / "blocked", "");
    engine::PreferenceStore prefs(folder.path() / "blocked" / "prefs.json");
    engine::LogCapture log;
    prefs.SetInt("music", 1);
    EXPECT_TRUE(prefs.Flush());  // handed over; the worker finds out
    engine::FileWrites().Finish();
    EXPECT_EQ(log.texts(engine::LogLevel::Error).size(), 1u);
    std::filesystem::remove(folder.path() / "blocked");
    std::filesystem::create_directory(folder.path() / "blocked");
    EXPECT_TRUE(prefs.Flush());  // written again, though nothing changed since
    engine::FileWrites().Finish();
    EXPECT_EQ(engine::PreferenceStore(folder.path() / "blocked" / "prefs.json").GetInt("music"), 1);
    engine::SetFileWriter(std::make_unique<engine::ImmediateFileWriter>());
}

}  // namespace
