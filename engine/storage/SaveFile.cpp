#include "engine/storage/SaveFile.h"

#include <utility>

#include "engine/storage/DataFolder.h"

namespace engine {

SaveFile::SaveFile() : SaveFile(DataFolder() / kFileName) {}

SaveFile::SaveFile(std::filesystem::path file) : store_(std::move(file)) {}

bool SaveFile::SetInt(std::string_view key, int value) {
    store_.SetInt(key, value);
    const bool persisted = Persist();
    written.Raise(std::string(key), value);
    return persisted;
}

bool SaveFile::DeleteKey(std::string_view key) {
    store_.DeleteKey(key);
    return Persist();
}

bool SaveFile::DeleteAll() {
    store_.DeleteAll();
    return Persist();
}

// Unchanged values are not rewritten; a change whose write failed is retried with the next one.
bool SaveFile::Persist() { return !store_.unsaved() || store_.Save(); }

}  // namespace engine
