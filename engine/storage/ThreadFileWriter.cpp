#include "engine/storage/ThreadFileWriter.h"

#include <algorithm>
#include <utility>

#include "engine/storage/DurableFile.h"

namespace engine {

ThreadFileWriter::ThreadFileWriter(WriteFile writeFile) : writeFile_(std::move(writeFile)) {
    if (!writeFile_) {
        writeFile_ = [](const std::filesystem::path& file, const std::string& text) { return DurableFile(file).Write(text); };
    }
    worker_ = std::thread([this] { Run(); });
}

ThreadFileWriter::~ThreadFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

bool ThreadFileWriter::Write(std::filesystem::path file, Text text, Done done) {
    {
        std::lock_guard lock(mutex_);
        // The front entry may be on its way to the disk already; any other is still only text.
        const auto start = pending_.begin() + (writing_ ? 1 : 0);
        const auto waiting = std::find_if(start, pending_.end(), [&](const Pending& p) { return p.file == file; });
        if (waiting != pending_.end()) {
            waiting->text = std::move(text);
            if (done) waiting->done.push_back(std::move(done));
        } else {
            Pending entry{std::move(file), std::move(text), {}};
            if (done) entry.done.push_back(std::move(done));
            pending_.push_back(std::move(entry));
        }
    }
    changed_.notify_all();
    return true;
}

void ThreadFileWriter::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pending_.empty(); });
}

// Pending writes are done even when stopping: the writer goes only once they are on disk.
void ThreadFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) return;
        writing_ = true;
        const std::filesystem::path file = pending_.front().file;
        const Text makeText = pending_.front().text;
        lock.unlock();
        const bool written = writeFile_(file, makeText());
        lock.lock();
        const std::vector<Done> done = std::move(pending_.front().done);
        lock.unlock();
        for (const Done& tell : done) tell(written);
        lock.lock();
        // Only now is it gone from the queue, so Finish returns after the callbacks too.
        pending_.pop_front();
        writing_ = false;
        changed_.notify_all();
    }
}

}  // namespace engine
