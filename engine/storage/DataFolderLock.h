#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An advisory lock on a file in the data folder, held while the object lives: a second copy of
// the program on the same folder finds it taken, so that two copies never write the same saves
// over each other. The lock goes with the process, however it ends, and is never passed on to
// the programs it starts (an address opened in the browser does not hold it).
class DataFolderLock {
public:
    static constexpr const char* kFileName = "instance.lock";

    enum class State {
        Held,       // this process holds the lock
        InUse,      // another process holds it
        Unavailable // the lock file cannot be made (a read-only folder): nothing to hold
    };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }
    // Why the lock is not held, for a message: the holder's process id, or what failed.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string problem_;
};

}  // namespace engine
