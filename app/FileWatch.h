#pragma once

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <optional>

namespace app {

// Notices when a file is saved again or replaced: it is looked at about twice a second (on the
// clock the caller passes, so that a fixed frame clock gives the same answers every run). Any
// change counts, not only a newer modification time: a file moved or copied in with `mv` or
// `cp -p` may carry an older time, or the very same one, as the file it replaces.
class FileWatch {
public:
    static constexpr double kPollSeconds = 0.5;

    // Starts watching `path` as it is now.
    void Watch(const std::filesystem::path& path, double now);
    void Stop() { path_.reset(); }

    // True once for each change, at the first poll that falls due after it.
    bool Changed(double now);

private:
    // What stat tells of the file: which file it is, its size, and when it and its status changed.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec statusChanged{};
        bool operator==(const Stamp& other) const;
    };
    std::optional<Stamp> Look() const;

    std::optional<std::filesystem::path> path_;
    std::optional<Stamp> seen_;
    double nextPoll_ = 0.0;
};

}  // namespace app
