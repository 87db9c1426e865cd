#include "engine/storage/FileWriter.h"

#include <unistd.h>

#include <utility>

#include "engine/storage/DurableFile.h"

namespace engine {

namespace {

struct ProcessWriter {
    std::unique_ptr<FileWriter> writer = std::make_unique<ImmediateFileWriter>();
    pid_t owner = ::getpid();
};

ProcessWriter& Current() {
    static ProcessWriter current;
    if (current.owner != ::getpid()) {
        // The parent's worker thread did not come along: its writer is left as it is (its
        // locks may be held) and never used here.
        (void)current.writer.release();
        current = ProcessWriter{};
    }
    return current;
}

}  // namespace

FileWriter::~FileWriter() = default;

bool ImmediateFileWriter::Write(std::filesystem::path file, Text text, Done done) {
    const bool written = DurableFile(std::move(file)).Write(text());
    if (done) done(written);
    return written;
}

FileWriter& FileWrites() { return *Current().writer; }

FinishFileWritesOnExit::~FinishFileWritesOnExit() { FileWrites().Finish(); }

void SetFileWriter(std::unique_ptr<FileWriter> writer) {
    ProcessWriter& current = Current();
    current.writer->Finish();
    current.writer = std::move(writer);
}

}  // namespace engine
