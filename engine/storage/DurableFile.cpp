#include "engine/storage/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Closes the descriptor on every way out of a read or a write.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

std::string LastError(const char* step) { return std::string(step) + " failed: " + std::strerror(errno); }

bool ReadWholeFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        error = LastError("open");
        return false;
    }
    std::array<char, 8192> buffer{};
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer.data(), buffer.size());
        if (count == 0) return true;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = LastError("read");
            return false;
        }
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    std::array<char, 32> text{};
    return std::string(text.data(), std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &parts));
}

// A name beside the file that nothing uses yet, so an earlier damaged copy is never replaced.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + UtcStamp();
    std::filesystem::path candidate = base;
    std::error_code ignored;
    for (int n = 2; std::filesystem::symlink_status(candidate, ignored).type() != std::filesystem::file_type::not_found;
         ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::optional<Json> DurableFile::LoadJson(const Check& problemOf) const {
    RemoveInterruptedWrites();
    std::error_code error;
    if (std::filesystem::symlink_status(file_, error).type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    std::string text;
    std::string problem;
    if (!ReadWholeFile(file_, text, problem)) {
        MoveAside("it cannot be read: " + problem);
        return std::nullopt;
    }
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& parseError) {
        MoveAside(parseError.what());
        return std::nullopt;
    }
    if (problem = problemOf ? problemOf(document) : std::string(); !problem.empty()) {
        MoveAside(problem);
        return std::nullopt;
    }
    return document;
}

void DurableFile::MoveAside(const std::string& reason) const {
    const std::filesystem::path aside = AsideName(file_);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        Log::Error("the file {0} is damaged ({1}) and cannot be moved aside: {2}; starting from defaults", file_,
                   reason, error.message());
    } else {
        Log::Error("the file {0} is damaged ({1}); kept as {2}, starting from defaults", file_, reason, aside);
    }
}

// A write cut short by a crash leaves its temporary file behind; the file itself is intact.
void DurableFile::RemoveInterruptedWrites() const {
    const std::string prefix = file_.filename().string() + ".tmp-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(file_), error)) {
        if (entry.path().filename().string().starts_with(prefix)) std::filesystem::remove(entry.path(), error);
    }
}

bool DurableFile::Write(const std::string& text) const {
    const std::filesystem::path folder = FolderOf(file_);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string temporary = file_.string() + ".tmp-" + std::to_string(::getpid());
    const auto fail = [&](const std::string& problem) {
        Log::Error("cannot write {0}: {1}", file_, problem);
        ::unlink(temporary.c_str());
        return false;
    };

    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return fail(LastError("open"));
    if (!WriteAll(fd.get(), text)) return fail(LastError("write"));
    // The data must be on disk before the rename makes it the file, or a power loss could leave
    // the new name pointing at nothing.
    if (::fsync(fd.get()) != 0) return fail(LastError("fsync"));
    if (!fd.Close()) return fail(LastError("close"));
    if (::rename(temporary.c_str(), file_.c_str()) != 0) return fail(LastError("rename"));

    // The rename itself is durable only once the folder is.
    const Descriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() < 0 || ::fsync(folderFd.get()) != 0) {
        Log::Error("cannot write {0}: {1}", file_, LastError("fsync of the folder"));
        return false;
    }
    return true;
}

}  // namespace engine
