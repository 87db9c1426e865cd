#pragma once

#include <filesystem>
#include <string>

namespace engine {

// What the application calls its data folder, and the environment variable that moves it.
struct DataFolderName {
    std::string folder;               // "mygame": $XDG_DATA_HOME/mygame
    std::string environmentVariable;  // "MYGAME_DATA_DIR"
};

// Set by the application at start-up, before the first DataFolder().
void SetDataFolderName(DataFolderName name);

// Where the application keeps its save, preferences and log: $<environmentVariable> when set
// (tests and tools relocate everything with it), else $XDG_DATA_HOME/<folder>, else
// $HOME/.local/share/<folder>. Created when missing; a failure to create it is logged and the
// path is returned anyway, so that the writes that follow report it too. Without a name set the
// folder is called "data", with no variable, and an error says so.
std::filesystem::path DataFolder();

}  // namespace engine
