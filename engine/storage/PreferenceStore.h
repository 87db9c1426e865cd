#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/storage/IntStore.h"

namespace engine {

// Settings such as sound and music: changes stay in memory until Flush writes them (the app
// flushes when it loses focus or quits), so that moving a slider does not write a file per step.
// Changes not flushed are lost with the object.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    // The preference file in DataFolder().
    PreferenceStore();
    explicit PreferenceStore(std::filesystem::path file);
    // Never touches a file (tools that must not read or write the player's data).
    explicit PreferenceStore(IntStore inMemory) : store_(std::move(inMemory)) {}

    // Raised with the key and value of every SetInt, after the change.
    Event<const std::string&, int> written;

    int GetInt(std::string_view key, int defaultValue = 0) const { return store_.GetInt(key, defaultValue); }
    bool HasKey(std::string_view key) const { return store_.HasKey(key); }
    void SetInt(std::string_view key, int value) {
        store_.SetInt(key, value);
        written.Raise(std::string(key), value);
    }
    void DeleteKey(std::string_view key) { store_.DeleteKey(key); }
    void DeleteAll() { store_.DeleteAll(); }

    // Writes the changes made since the last flush (or since a write that failed), atomically,
    // through FileWrites(); true when there were none or they are written or on their way,
    // false (after logging) when the write is known to have failed.
    bool Flush();

    const std::filesystem::path& file() const { return store_.file(); }
    const std::map<std::string, int, std::less<>>& values() const { return store_.values(); }

private:
    IntStore store_;
};

}  // namespace engine
