#pragma once

namespace game {

// The player's progress: the position, in the list of levels, of the level to play. Kept in the
// save file, which writes it through at once.
class LevelIndexSaver {
public:
    static constexpr const char* Level = "Level";

    static int LoadLevel();
    static void SaveLevel(int index);
};

}  // namespace game
