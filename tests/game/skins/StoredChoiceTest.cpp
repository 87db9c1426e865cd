/*
 * Checks that the chosen skins and the level index survive in the save file, and that a character
 * takes its look from that save when it is built. Each test makes its own TempDataFolder before
 * touching the save. The second test runs two play fixtures over one folder, with a skin saved
 * between them that must show only in the later one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitMenu.h"
#include "game/content/GameArt.h"
#include "game/level/LevelIndexSaver.h"
#include "game/skins/SkinSaver.h"
#include "tests/engine/storage/TempDataFolder.h"
#include "tests/support/Found.h"
#include "tests/support/PlayFixture.h"

namespace {

using testing_support::PlayFixture;
using testing_support::TempDataFolder;
using testing_support::ToiletAt;
using testing_support::UnitAt;

TEST(StoredChoice, FreshSaveGivesTheDefaultsAndWritesReadBack) {
    TempDataFolder data;
    EXPECT_EQ(game::SkinSaver::LoadMaleSkin(), 0);
    EXPECT_EQ(game::SkinSaver::LoadFemaleSkin(), 1);
    EXPECT_EQ(game::LevelIndexSaver::LoadLevel(), 0);
    game::SkinSaver::SaveFemaleSkinIndex(4);
    game::LevelIndexSaver::SaveLevel(-1);
    engine::ResetStoresForTests();  // read back from the file, as the next run would
    EXPECT_EQ(game::SkinSaver::LoadFemaleSkin(), 4);
    EXPECT_EQ(game::SkinSaver::LoadMaleSkin(), 0);
    EXPECT_EQ(game::LevelIndexSaver::LoadLevel(), -1);
}

const engine::Sprite& Shown(game::Unit& unit) {
    return testing_support::Found(unit.gameObject().GetComponent<engine::SpriteRenderer>()).sprite();
}

TEST(StoredChoice, AChosenSkinShowsOnCharactersBuiltAfterwardsOnly) {
    TempDataFolder data;
    const auto art = game::GameArt::Standard(game::AssetsRoot());
    const nlohmann::json level = {{"units", {UnitAt(-3, -5, "Female"), UnitAt(3, -5, "Male")}}, {"toilets", {ToiletAt(0, 5)}}};
    PlayFixture before(level);
    before.Frames(1);
    EXPECT_EQ(Shown(before.unit(0)).path, art.unitSkins[1].path);
    EXPECT_EQ(Shown(before.unit(1)).path, art.unitSkins[0].path);

    // Saved once the first fixture has shown its girl with the default skin 1, so a 3 seen later
    // can only come from this write.
    game::SkinSaver::SaveFemaleSkinIndex(3);
    before.Frames(2);
    EXPECT_EQ(Shown(before.unit(0)).path, art.unitSkins[1].path);  // already shown: keeps its look

    PlayFixture after(level);
    after.Frames(1);
    // Equal first and last positions mean that the marker occurs once or not at all, since both
    // searches then return npos; the next check rules out the second case.
    EXPECT_EQ(Shown(after.unit(0)).path.find("unit-3-"), Shown(after.unit(0)).path.rfind("unit-3-"));
    EXPECT_NE(Shown(after.unit(0)).path.find("unit-3-"), std::string::npos);
    EXPECT_EQ(Shown(after.unit(1)).path, art.unitSkins[0].path);
}

}  // namespace
