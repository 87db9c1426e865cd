#include "app/FileWatch.h"

#include <system_error>

namespace app {

void FileWatch::Watch(const std::filesystem::path& path, double now) {
    path_ = path;
    seen_ = ModificationTime();
    nextPoll_ = now + kPollSeconds;
}

bool FileWatch::Changed(double now) {
    if (!path_ || now < nextPoll_) return false;
    nextPoll_ = now + kPollSeconds;
    const auto time = ModificationTime();
    // Editors that save by writing a new file and renaming it leave a moment with no file at all:
    // that moment is not a change, the file that follows is.
    if (!time || time == seen_) return false;
    seen_ = time;
    return true;
}

std::optional<std::filesystem::file_time_type> FileWatch::ModificationTime() const {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(*path_, error);
    if (error) return std::nullopt;
    return time;
}

}  // namespace app
