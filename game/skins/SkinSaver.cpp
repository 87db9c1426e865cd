/*
 * Keeps one integer per gender in the save store; with none stored, male loads as 0 and female as
 * 1.
 */
#include "game/skins/SkinSaver.h"

#include "engine/storage/Stores.h"

namespace game {

int SkinSaver::LoadMaleSkin() { return engine::Saves().GetInt(Male, 0); }

int SkinSaver::LoadFemaleSkin() { return engine::Saves().GetInt(Female, 1); }

void SkinSaver::SaveMaleSkinIndex(int index) { engine::Saves().SetInt(Male, index); }

void SkinSaver::SaveFemaleSkinIndex(int index) { engine::Saves().SetInt(Female, index); }

}  // namespace game
