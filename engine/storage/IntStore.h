#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// 32-bit integers by key, kept in memory and written to one JSON file, an object such as
// {"bestLevel": 12, "sound": 1}. Keys are any text. Used from the main thread.
//
// A file that cannot be read for a passing reason (too many open files) is left as it is and
// read again before the next write. A file that cannot be read otherwise or is not such an object (other JSON, a value that is not a whole
// number or does not fit in 32 bits) is logged as an error, renamed to
// "<name>.damaged-<UTC time>" beside it, and the store starts empty. A failed write is logged
// and the values stay in memory, to be written by the next Save. The file itself is handled by
// DurableFile.
//
// An empty path makes a store that lives in memory only: it reads and writes no file.
class IntStore {
public:
    explicit IntStore(std::filesystem::path file);
    // A store in memory only, holding `values` at the start.
    static IntStore InMemory(std::map<std::string, int, std::less<>> values = {});

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value, atomically, through FileWrites(): a reader (or the next start after a
    // crash or power loss) finds either the old file or the new one, whole. Returns false, after
    // logging, when the write is known to have failed.
    bool Save();

    // Whether a value changed since the file was last read or written (or its write failed).
    bool unsaved() const { return unsaved_ || writeFailed_->load(); }
    const std::filesystem::path& file() const { return file_; }
    const std::map<std::string, int, std::less<>>& values() const { return values_; }

private:
    void Load();
    void ReadFile();
    static std::string Serialize(const std::map<std::string, int, std::less<>>& values, const std::filesystem::path& file);

    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
    bool unsaved_ = false;
    std::shared_ptr<std::atomic<bool>> writeFailed_ = std::make_shared<std::atomic<bool>>(false);
    bool unread_ = false;  // the file exists but a passing failure kept it from being read
};

}  // namespace engine
