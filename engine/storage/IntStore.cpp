#include "engine/storage/IntStore.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <csignal>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/RegularFile.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// A store is a few hundred bytes; anything near this is not one.
constexpr std::size_t kMostBytes = 1u << 20;
constexpr int kReadAttempts = 3;

std::string LastError(const char* step) { return std::string(step) + " failed: " + std::strerror(errno); }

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

// Why the parsed file cannot be used as a store, or nothing when it can.
std::string CheckValues(const Json& document) {
    if (!document.is_object()) return "not a JSON object";
    for (const auto& [key, value] : document.items()) {
        if (!value.is_number_integer()) return Format("the value of \"{0}\" is not a whole number", key);
        const bool fits = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                              : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) return Format("the value of \"{0}\" does not fit in 32 bits", key);
    }
    return {};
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

// Whether the process a temporary file is named for still runs (and is not this one, which writes
// nothing while it loads).
bool WriterRunning(const std::string& pidText) {
    pid_t pid = 0;
    const char* end = pidText.data() + pidText.size();
    const auto [stop, problem] = std::from_chars(pidText.data(), end, pid);
    if (problem != std::errc() || stop != end || pid <= 0 || pid == ::getpid()) return false;
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// A write beyond the file-size limit raises SIGXFSZ, whose default ends the process; ignored,
// the write fails with EFBIG instead and is reported like any other failed write.
void IgnoreFileSizeSignal() {
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)ignored;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

IntStore::IntStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

int IntStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : defaultValue;
}

void IntStore::SetInt(std::string_view key, int value) {
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    if (!added && entry->second == value) return;
    entry->second = value;
    unsaved_ = true;
}

bool IntStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void IntStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    unsaved_ = true;
}

void IntStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    unsaved_ = true;
}

bool IntStore::Save() {
    if (unread_) ReadFile();
    if (unread_) {
        Log::Error("not writing {0}: it could not be read, and writing now would lose what it holds", file_);
        return false;
    }
    if (!WriteReplacing(Serialize())) return false;
    unsaved_ = false;
    return true;
}

void IntStore::Load() {
    RemoveInterruptedWrites();
    ReadFile();
}

// A read that fails for a passing reason (too many open files, say) is no sign of damage: the
// file stays, the store goes on with what it has, and the file is read again before the next
// write, which must not replace values it never saw.
void IntStore::ReadFile() {
    std::error_code error;
    unread_ = false;
    if (std::filesystem::symlink_status(file_, error).type() == std::filesystem::file_type::not_found) return;
    FileText read = ReadRegularFile(file_, kMostBytes);
    for (int attempt = 1; !read.ok && read.transient && attempt < kReadAttempts; ++attempt) {
        read = ReadRegularFile(file_, kMostBytes);
    }
    if (!read.ok && read.transient) {
        unread_ = true;
        Log::Error("cannot read {0} now ({1}); it is left as it is and read again before the next write", file_,
                   read.error);
        return;
    }
    if (!read.ok) return MoveAside("it cannot be read: " + read.error);
    Json document;
    try {
        document = Json::parse(read.text);
    } catch (const Json::exception& parseError) {
        return MoveAside(parseError.what());
    }
    if (const std::string problem = CheckValues(document); !problem.empty()) return MoveAside(problem);
    // Values set while the file could not be read are newer than the file's.
    for (const auto& [key, value] : document.items()) values_.try_emplace(key, value.get<int>());
}

void IntStore::MoveAside(const std::string& reason) const {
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

// A write cut short by a crash leaves its temporary file behind; the file itself is intact. A
// temporary is named for the process writing it: one of another copy of the game still running
// may be mid-write and is left alone.
void IntStore::RemoveInterruptedWrites() const {
    const std::string prefix = file_.filename().string() + ".tmp-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(file_), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        if (!WriterRunning(name.substr(prefix.size()))) std::filesystem::remove(entry.path(), error);
    }
}

std::string IntStore::Serialize() const {
    const Json document(values_);
    try {
        return document.dump(2) + "\n";
    } catch (const Json::type_error& invalidText) {
        // A key that is not UTF-8 cannot be written as JSON text; replacing its bad bytes keeps
        // the file readable at the cost of that key's name.
        Log::Error("a key in {0} is not valid UTF-8 text and is written with replacement characters ({1})", file_,
                   invalidText.what());
        return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    }
}

bool IntStore::WriteReplacing(const std::string& text) const {
    const std::filesystem::path folder = FolderOf(file_);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    IgnoreFileSizeSignal();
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
