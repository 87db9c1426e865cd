/*
 * Builds a level with two characters and two toilets of different genders and types, then checks
 * that the texts given at build time can be read back from the units and from the editor
 * components on their objects. It also ties each character's line colour to its gender.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/characters/ToiletEditor.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitEditor.h"
#include "game/content/GameArt.h"
#include "game/level/Level.h"
#include "tests/support/Found.h"
#include "tests/support/PlayFixture.h"

namespace {

using testing_support::PlayFixture;
using testing_support::ToiletAt;
using testing_support::UnitAt;

TEST(Editing, StoresTheGenderAndTypeTextsAndTheLineColour) {
    PlayFixture play({{"units", {UnitAt(-3, -5, "Male"), UnitAt(3, -5, "Female")}},
                      {"toilets", {ToiletAt(-3, 5, "Universal", "Cabine"), ToiletAt(3, 5, "Female", "Toilet")}}});
    const auto art = game::GameArt::Standard(game::AssetsRoot());
    EXPECT_EQ(play.unit(0).Gender(), "Male");
    EXPECT_EQ(play.unit(1).Gender(), "Female");
    // Male takes entry 0 of lineColors and Female entry 1.
    EXPECT_EQ(play.unit(0).ColorLine(), art.lineColors[0]);
    EXPECT_EQ(play.unit(1).ColorLine(), art.lineColors[1]);
    EXPECT_EQ(testing_support::Found(play.unit(1).gameObject().GetComponent<game::UnitEditor>()).ActualGender(), "Female");
    // The checks by index rely on the toilets coming back in the order they were listed.
    auto toilets = play.level().gameObject().GetComponentsInChildren<game::ToiletEditor>();
    ASSERT_EQ(toilets.size(), 2u);
    EXPECT_EQ(toilets[0]->ActualGender(), "Universal");
    EXPECT_EQ(toilets[0]->ActualTypeToilet(), "Cabine");
    EXPECT_EQ(toilets[1]->ActualGender(), "Female");
    EXPECT_EQ(toilets[1]->ActualTypeToilet(), "Toilet");
}

}  // namespace
