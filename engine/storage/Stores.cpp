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

void ResetStoresForTests() {
    saves.reset();
    preferences.reset();
}

}  // namespace engine
