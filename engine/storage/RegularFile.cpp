/*
 * Reads a file whole, with a bound on its size, and reports failure as a value. The path is opened
 * first and the checks are made on the open descriptor, so the file that was checked is the one
 * read. Failure marks system shortages as transient, which callers use to decide whether the file
 * itself is at fault.
 */
#include "engine/storage/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/storage/Descriptor.h"

namespace engine {

namespace {

bool Transient(int error) { return error == EMFILE || error == ENFILE || error == ENOMEM || error == EAGAIN; }

FileText Failure(const char* step) {
    // Copied first, since building the message may itself change errno.
    const int error = errno;
    return FileText{false, {}, std::string(step) + " failed: " + std::strerror(error), Transient(error)};
}

FileText Refusal(std::string why) { return FileText{false, {}, std::move(why), false}; }

}  // namespace

std::string DescribeSize(std::size_t bytes) {
    // A larger unit is used only when it divides exactly: 2048 gives "2 KiB", but 1536 stays "1536
    // bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

FileText ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO with no writer returns at once instead of waiting.
    int opened = -1;
    do {
        opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (opened < 0 && errno == EINTR);
    const Descriptor fd(opened);
    if (fd.get() < 0) return Failure("open");
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return Failure("stat");
    if (!S_ISREG(info.st_mode)) return Refusal("is not a regular file");
    if (static_cast<std::size_t>(info.st_size) > maxBytes) return Refusal("is larger than " + DescribeSize(maxBytes));
    FileText result{true, {}, {}, false};
    std::array<char, 8192> buffer{};
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer.data(), buffer.size());
        if (count == 0) return result;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Failure("read");
        result.text.append(buffer.data(), static_cast<std::size_t>(count));
        // The file may grow while it is read.
        if (result.text.size() > maxBytes) return Refusal("is larger than " + DescribeSize(maxBytes));
    }
}

}  // namespace engine
