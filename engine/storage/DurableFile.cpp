#include "engine/storage/DurableFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/RegularFile.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads errno, so call it straight after the failing step, before another call can change it.
std::string LastError(const char* step) { return std::string(step) + " failed: " + std::strerror(errno); }

// One write may take only part of the text, so the loop carries on from what was accepted: if
// 4,096 of 10,000 bytes went out, the next call offers the remaining 5,904. A call interrupted by
// a signal is repeated.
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

// The stamp has 15 characters and counts whole seconds, so two files damaged within one second
// share it; AsideName then adds a number.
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
    // symlink_status does not follow links, so a dangling link also counts as a taken name. The
    // first clash gets "-2".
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
    // The whole suffix must be a positive number: "412x" names no process, so its file counts as a
    // leftover.
    if (problem != std::errc() || stop != end || pid <= 0 || pid == ::getpid()) return false;
    // Signal 0 delivers nothing and only tests for the process; EPERM means it exists but belongs
    // to another user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// A write beyond the file-size limit raises SIGXFSZ, whose default ends the process; ignored,
// the write fails with EFBIG instead and is reported like any other failed write.
void IgnoreFileSizeSignal() {
    // The static makes this happen once, on the first write, and it holds for the whole process.
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)ignored;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare file name has an empty parent, which could not be opened or listed as a folder.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::optional<Json> DurableFile::LoadJson(const Check& problemOf, std::size_t maxBytes) const {
    FileWrites().Finish();  // this process's own writes of the file are on disk, none half done
    RemoveInterruptedWrites();
    std::error_code missing;
    if (std::filesystem::symlink_status(file_, missing).type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    std::string error;
    bool transient = false;
    std::optional<Json> document = ReadJsonFile(file_, maxBytes, error, &transient);
    if (!document && transient) {
        Log::Error("cannot read {0} now ({1}); it is left as it is", file_, error);
        return std::nullopt;
    }
    if (!document) {
        MoveAside(error);
        return std::nullopt;
    }
    if (const std::string problem = problemOf ? problemOf(*document) : std::string(); !problem.empty()) {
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
        // The damaged file then keeps its name, and the next successful Write replaces it.
        Log::Error("the file {0} is damaged ({1}) and cannot be moved aside: {2}; starting from defaults", file_,
                   reason, error.message());
    } else {
        Log::Error("the file {0} is damaged ({1}); kept as {2}, starting from defaults", file_, reason, aside);
    }
}

void DurableFile::RemoveInterruptedWrites() const {
    const std::string prefix = file_.filename().string() + ".tmp-";
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end and nothing is removed.
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(file_), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        if (!WriterRunning(name.substr(prefix.size()))) std::filesystem::remove(entry.path(), error);
    }
}

bool DurableFile::Write(const std::string& text) const {
    const std::filesystem::path folder = FolderOf(file_);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    IgnoreFileSizeSignal();
    // Kept in the same folder because rename cannot cross file systems. The process id keeps two
    // running copies from writing into one temporary.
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
    // Closed by hand because close can still report a failed write, which the destructor would
    // ignore.
    if (!fd.Close()) return fail(LastError("close"));
    if (::rename(temporary.c_str(), file_.c_str()) != 0) return fail(LastError("rename"));

    // The rename itself is durable only once the folder is.
    const Descriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new file is already in place here, so false means only that it may not survive a power
    // loss. There is no temporary left to unlink.
    if (folderFd.get() < 0 || ::fsync(folderFd.get()) != 0) {
        Log::Error("cannot write {0}: {1}", file_, LastError("fsync of the folder"));
        return false;
    }
    return true;
}

}  // namespace engine
