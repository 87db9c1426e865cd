#include "engine/storage/IntStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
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

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

IntStore::IntStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) Load();
}

IntStore IntStore::InMemory(std::map<std::string, int, std::less<>> values) {
    IntStore store{std::filesystem::path()};
    store.values_ = std::move(values);
    return store;
}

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
    if (!file_.empty() && !WriteReplacing(Serialize())) return false;
    unsaved_ = false;
    return true;
}

void IntStore::Load() {
    RemoveInterruptedWrites();
    std::error_code error;
    if (std::filesystem::symlink_status(file_, error).type() == std::filesystem::file_type::not_found) return;
    std::string text;
    std::string problem;
    if (!ReadWholeFile(file_, text, problem)) return MoveAside("it cannot be read: " + problem);
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& parseError) {
        return MoveAside(parseError.what());
    }
    if (problem = CheckValues(document); !problem.empty()) return MoveAside(problem);
    for (const auto& [key, value] : document.items()) values_[key] = value.get<int>();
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

// A write cut short by a crash leaves its temporary file behind; the file itself is intact.
void IntStore::RemoveInterruptedWrites() const {
    const std::string prefix = file_.filename().string() + ".tmp-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(file_), error)) {
        if (entry.path().filename().string().starts_with(prefix)) std::filesystem::remove(entry.path(), error);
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
