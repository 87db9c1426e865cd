#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps its save, preferences and log: $LOOLINES_DATA_DIR when set (tests and
// tools relocate everything with it), else $XDG_DATA_HOME/loolines, else
// $HOME/.local/share/loolines. Created when missing; a failure to create it is logged and the
// path is returned anyway, so that the writes that follow report it too.
std::filesystem::path DataFolder();

}  // namespace engine
