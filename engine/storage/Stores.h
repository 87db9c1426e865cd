#pragma once

#include <map>
#include <string>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"

namespace engine {

// The two process-wide stores the game reads and writes by key, opened in DataFolder() on first
// use. Main thread only.
SaveFile& Saves();
PreferenceStore& Preferences();

// From now on both are fresh stores in memory holding the given values, which never read or
// write the data folder: tools that run the game must not change (or be changed by) the
// player's progress and settings.
void UseStoresInMemory(std::map<std::string, int, std::less<>> saves = {},
                       std::map<std::string, int, std::less<>> preferences = {});

// Drops both (unflushed preferences are lost, nothing is written), so that the next use opens
// them again in the data folder of that moment, e.g. after a test moved the data folder.
void ResetStoresForTests();

}  // namespace engine
