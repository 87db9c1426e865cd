/*
 * Holds both stores in file-local pointers that are filled on first access, so calling
 * UseStoresInMemory before any access means the default-constructed stores are never created.
 */
#include "engine/storage/Stores.h"

#include <memory>

namespace engine {

namespace {

std::unique_ptr<SaveFile> saves;
std::unique_ptr<PreferenceStore> preferences;

}  // namespace

SaveFile& Saves() {
    if (!saves) saves = std::make_unique<SaveFile>();
    return *saves;
}

PreferenceStore& Preferences() {
    if (!preferences) preferences = std::make_unique<PreferenceStore>();
    return *preferences;
}

void UseStoresInMemory(std::map<std::string, int, std::less<>> savedValues,
                       std::map<std::string, int, std::less<>> preferenceValues) {
    // Assigning destroys the previous store, so a reference obtained earlier from Saves() must not
    // be used afterwards.
    saves = std::make_unique<SaveFile>(IntStore::InMemory(std::move(savedValues)));
    preferences = std::make_unique<PreferenceStore>(IntStore::InMemory(std::move(preferenceValues)));
}

void ResetStoresForTests() {
    saves.reset();
    preferences.reset();
}

}  // namespace engine
