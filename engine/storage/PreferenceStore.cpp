/*
 * Binds the settings to their file on disk; Flush skips the write when no value has changed.
 */
#include "engine/storage/PreferenceStore.h"

#include <utility>

#include "engine/storage/DataFolder.h"

namespace engine {

PreferenceStore::PreferenceStore() : PreferenceStore(DataFolder() / kFileName) {}

PreferenceStore::PreferenceStore(std::filesystem::path file) : store_(std::move(file)) {}

bool PreferenceStore::Flush() { return !store_.unsaved() || store_.Save(); }

}  // namespace engine
