#pragma once

#include <filesystem>
#include <optional>

namespace app {

// Notices when a file is saved again: its modification time is looked at about twice a second
// (on the clock the caller passes, so that a fixed frame clock gives the same answers every run).
class FileWatch {
public:
    static constexpr double kPollSeconds = 0.5;

    // Starts watching `path` as it is now.
    void Watch(const std::filesystem::path& path, double now);
    void Stop() { path_.reset(); }

    // True once for each new modification time, at the first poll that falls due after it.
    bool Changed(double now);

private:
    std::optional<std::filesystem::file_time_type> ModificationTime() const;

    std::optional<std::filesystem::path> path_;
    std::optional<std::filesystem::file_time_type> seen_;
    double nextPoll_ = 0.0;
};

}  // namespace app
