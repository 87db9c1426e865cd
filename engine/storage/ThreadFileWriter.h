#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/FileWriter.h"

namespace engine {

// Writes files on a worker thread of its own, one at a time, in the order they were asked for;
// a file asked for again before its write starts is written once, with the newest text. The
// writes still waiting are done before the writer goes.
class ThreadFileWriter final : public FileWriter {
public:
    // How a file is written (DurableFile::Write unless a test holds the disk up).
    using WriteFile = std::function<bool(const std::filesystem::path&, const std::string&)>;

    explicit ThreadFileWriter(WriteFile writeFile = {});
    ~ThreadFileWriter() override;
    ThreadFileWriter(const ThreadFileWriter&) = delete;
    ThreadFileWriter& operator=(const ThreadFileWriter&) = delete;

    using FileWriter::Write;
    bool Write(std::filesystem::path file, Text text, Done done = {}) override;
    void Finish() override;

private:
    struct Pending {
        std::filesystem::path file;
        Text text;
        std::vector<Done> done;
    };

    void Run();

    WriteFile writeFile_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Pending> pending_;  // the front one may be being written
    bool writing_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
