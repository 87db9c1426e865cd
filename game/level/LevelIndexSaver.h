#pragma once

#include <limits>

namespace game {

// The player's progress: the position, in the list of levels, of the level to play. Kept in the
// save file, which writes it through at once.
class LevelIndexSaver {
public:
    static constexpr const char* Level = "Level";

    static int LoadLevel();
    static void SaveLevel(int index);
    // The index after `index`; a damaged save at the top of the range stays there rather than
    // wrapping to a negative number.
    static int Next(int index) { return index < std::numeric_limits<int>::max() ? index + 1 : index; }
};

}  // namespace game
