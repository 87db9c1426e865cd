#include <gtest/gtest.h>

#include "game/content/GameDataFolder.h"

// The tests keep the game's data where LOOLINES_DATA_DIR says (CTest sets it to a scratch folder).
int main(int argc, char** argv) {
    game::UseGameDataFolder();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
