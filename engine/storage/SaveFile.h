#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/storage/IntStore.h"

namespace engine {

// The player's progress: every change is written at once, atomically (through FileWrites(): on
// the desktop game's worker thread, in order), so that a crash or a killed app never damages
// what was already set, nor loses what reached the disk.
class SaveFile {
public:
    static constexpr std::string_view kFileName = "save.json";

    // The save file in DataFolder().
    SaveFile();
    explicit SaveFile(std::filesystem::path file);
    // Never touches a file (tools that must not read or write the player's data).
    explicit SaveFile(IntStore inMemory) : store_(std::move(inMemory)) {}

    // Raised with the key and value of every SetInt, after the change.
    Event<const std::string&, int> written;

    int GetInt(std::string_view key, int defaultValue = 0) const { return store_.GetInt(key, defaultValue); }
    bool HasKey(std::string_view key) const { return store_.HasKey(key); }
    // Each returns true once the change is on disk or on its way there (or there was nothing to
    // write), false when the write is known to have failed; the change is kept in memory either
    // way and written again with the next one.
    bool SetInt(std::string_view key, int value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    const std::filesystem::path& file() const { return store_.file(); }
    const std::map<std::string, int, std::less<>>& values() const { return store_.values(); }

private:
    bool Persist();

    IntStore store_;
};

}  // namespace engine
