#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

// Where the stores' whole-file writes (DurableFile::Write, with their fsyncs) are done. A slow
// disk takes a tenth of a second over an fsync, which no frame should wait for: the desktop
// game writes on a worker thread (ThreadFileWriter); a build without threads writes in the
// loop, as each write is asked for (ImmediateFileWriter, the default).
class FileWriter {
public:
    // Told whether the write reached the disk; on the worker thread for a ThreadFileWriter.
    using Done = std::function<void(bool written)>;
    // Makes the file's text where the write is done, from what it holds: a store hands over a
    // copy of its values, so a frame pays for neither the text nor the disk.
    using Text = std::function<std::string()>;

    virtual ~FileWriter();

    // Replaces the file with the text, after every write asked for before. A newer text for a
    // file whose earlier write has not started yet takes that write's place (both are told its
    // outcome; the older text is never made). Returns false when the write is known to have
    // failed already.
    virtual bool Write(std::filesystem::path file, Text text, Done done = {}) = 0;
    bool Write(std::filesystem::path file, std::string text, Done done = {}) {
        return Write(std::move(file), Text([text = std::move(text)] { return text; }), std::move(done));
    }
    // Returns once every write asked for so far is done.
    virtual void Finish() = 0;
};

// Writes within Write.
class ImmediateFileWriter final : public FileWriter {
public:
    using FileWriter::Write;
    bool Write(std::filesystem::path file, Text text, Done done = {}) override;
    void Finish() override {}
};

// Finishes the process's writes when it goes, however the scope it lives in ends.
class FinishFileWritesOnExit {
public:
    FinishFileWritesOnExit() = default;
    ~FinishFileWritesOnExit();
    FinishFileWritesOnExit(const FinishFileWritesOnExit&) = delete;
    FinishFileWritesOnExit& operator=(const FinishFileWritesOnExit&) = delete;
};

// The process's writer (an ImmediateFileWriter until SetFileWriter chose another). A process
// made by fork starts with an ImmediateFileWriter of its own: its parent's worker is not there.
FileWriter& FileWrites();
// Finishes the writes of the writer in use, then hands every later write to `writer`.
void SetFileWriter(std::unique_ptr<FileWriter> writer);

}  // namespace engine
