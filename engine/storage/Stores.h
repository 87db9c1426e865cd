#pragma once

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"

namespace engine {

// The two process-wide stores the game reads and writes by key, opened in DataFolder() on first
// use. Main thread only.
SaveFile& Saves();
PreferenceStore& Preferences();

// Drops both (unflushed preferences are lost, nothing is written), so that the next use opens
// them again in the data folder of that moment, e.g. after a test moved the data folder.
void ResetStoresForTests();

}  // namespace engine
