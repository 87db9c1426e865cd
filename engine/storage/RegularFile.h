#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// A whole file read by ReadRegularFile: its text, or why it could not be read.
struct FileText {
    bool ok = false;
    std::string text;
    std::string error;       // "is not a regular file", "is larger than 4 MiB", "open failed: ..."
    bool transient = false;  // a failure that may pass (too many open files, no memory): not the file's fault
};

// Reads a file only when it is a regular file of at most maxBytes: a FIFO, a device such as
// /dev/zero or a folder is refused at once (never waited on, never read without end).
FileText ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// "4 MiB", "512 KiB", "100 bytes": a size limit as a message names it.
std::string DescribeSize(std::size_t bytes);

}  // namespace engine
