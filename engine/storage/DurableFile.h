#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// One data file that is always replaced whole: a reader (or the next start after a crash or
// power loss) finds either the old file or the new one, never a mix. A file that cannot be
// read, is not JSON or is refused by its owner's check is logged as an error, renamed to
// "<name>.damaged-<UTC time>" beside it (an earlier damaged copy is never replaced), and reads
// as absent.
class DurableFile {
public:
    explicit DurableFile(std::filesystem::path file) : file_(std::move(file)) {}

    // Why a parsed document cannot be used, or empty text when it can.
    using Check = std::function<std::string(const nlohmann::json&)>;

    // The document, or nothing when the file is missing, could not be read for a passing reason
    // (logged, left as it is) or was damaged (moved aside). Leftovers of writes cut short are
    // removed first. Files over maxBytes count as damaged.
    std::optional<nlohmann::json> LoadJson(const Check& problemOf, std::size_t maxBytes = 1u << 20) const;
    // Writes the text atomically, here and now; false, after logging, on failure. The stores hand
    // their writes to FileWrites(), which calls this where it writes.
    bool Write(const std::string& text) const;
    void MoveAside(const std::string& reason) const;
    // A write cut short by a crash leaves its temporary file behind (the file itself is intact);
    // one of another copy of the game still running may be mid-write and is left alone.
    void RemoveInterruptedWrites() const;

    const std::filesystem::path& path() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace engine
