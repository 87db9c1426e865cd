#pragma once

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

    // The document, or nothing when the file is missing or was damaged (and moved aside).
    // Leftovers of writes cut short are removed first.
    std::optional<nlohmann::json> LoadJson(const Check& problemOf) const;
    // Writes the text atomically; false, after logging, on failure.
    bool Write(const std::string& text) const;
    void MoveAside(const std::string& reason) const;

    const std::filesystem::path& path() const { return file_; }

private:
    void RemoveInterruptedWrites() const;

    std::filesystem::path file_;
};

}  // namespace engine
