/*
 * Stores the index as one integer; a save without it loads as 0.
 */
#include "game/level/LevelIndexSaver.h"

#include "engine/storage/Stores.h"

namespace game {

int LevelIndexSaver::LoadLevel() { return engine::Saves().GetInt(Level, 0); }

void LevelIndexSaver::SaveLevel(int index) { engine::Saves().SetInt(Level, index); }

}  // namespace game
