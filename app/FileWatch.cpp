#include "app/FileWatch.h"

#include <sys/stat.h>

namespace app {

namespace {
bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
}  // namespace

bool FileWatch::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && size == other.size && Same(modified, other.modified) &&
           Same(statusChanged, other.statusChanged);
}

void FileWatch::Watch(const std::filesystem::path& path, double now) {
    path_ = path;
    seen_ = Look();
    nextPoll_ = now + kPollSeconds;
}

bool FileWatch::Changed(double now) {
    if (!path_ || now < nextPoll_) return false;
    nextPoll_ = now + kPollSeconds;
    const auto stamp = Look();
    // Editors that save by writing a new file and renaming it leave a moment with no file at all:
    // that moment is not a change, the file that follows is.
    if (!stamp || stamp == seen_) return false;
    seen_ = stamp;
    return true;
}

std::optional<FileWatch::Stamp> FileWatch::Look() const {
    struct stat info {};
    if (::stat(path_->c_str(), &info) != 0) return std::nullopt;
    return Stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

}  // namespace app
