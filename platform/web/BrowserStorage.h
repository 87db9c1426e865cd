#pragma once

namespace platform {

// The data folder (saves, preferences, active remote values) lives in the page's file system,
// which the page loads from IndexedDB before the game starts (LooLinesPage.js). Writes land in
// memory; Persist hands them to IndexedDB, at once when something changed, so a page closed
// right after a win still has it. Called after every frame; cheap when nothing changed.
struct BrowserStorage {
    static void Persist();
};

}  // namespace platform
