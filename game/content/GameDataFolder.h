#pragma once

#include "engine/storage/DataFolder.h"

namespace game {

// The game's data folder: ~/.local/share/loolines (or under $XDG_DATA_HOME), moved by
// $LOOLINES_DATA_DIR. Every program that plays the game names it at start-up.
inline void UseGameDataFolder() { engine::SetDataFolderName({"loolines", "LOOLINES_DATA_DIR"}); }

}  // namespace game
