#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Unit.h"
#include "game/content/GameArt.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/Gate.h"
#include "game/hazards/Gates.h"
#include "game/hazards/Lever.h"
#include "game/level/Level.h"
#include "tests/game/hazards/HazardPlay.h"
#include "tests/support/Found.h"
#include "tests/support/PlayFixture.h"

namespace {

using hazard_test::Bangs;
using testing_support::PlayFixture;
using testing_support::ToiletAt;
using testing_support::UnitAt;
using testing_support::Count;

// The gate is centred on its position. The default size makes a wide bar across a character's way;
// tests that are about the lever pass a small size and put the gate to one side.
nlohmann::json GateGroup(const char* color, engine::Vec2 lever, engine::Vec2 at, engine::Vec2 size = {3, 0.5f}) {
    return {{"color", color}, {"lever", {lever.x, lever.y}}, {"at", {at.x, at.y}}, {"size", {size.x, size.y}}};
}

std::vector<game::Gates*> Groups(PlayFixture& play) {
    return play.level().gameObject().GetComponentsInChildren<game::Gates>();
}

// Gives the size of the turn from the unturned state in degrees, without its axis or direction.
// That is why the lever test also checks the z angle on its own.
float LeverAngle(const game::Lever& lever) {
    return engine::AngleBetween(lever.transform().rotation(), engine::Quat{});
}

TEST(Gates, TheFirstCharacterOverALeverFlipsItAndTheSecondPassesWithoutEffect) {
    // Both lines run over the lever at (0, 0); character 0 gets there well before character 1.
    PlayFixture play({{"units", {UnitAt(-0.6f, -2), UnitAt(0.6f, -7)}},
                      {"toilets", {ToiletAt(-3, 6), ToiletAt(3, 6)}},
                      {"gates", {GateGroup("red", {0, 0}, {3.8f, -7.5f}, {0.5f, 0.5f})}}});
    play.WatchEvents();
    game::Lever& lever = *Groups(play).at(0)->GroupLever();
    int touches = 0;
    // Counts how often the lever reports a touch, so a second report from the later character
    // would show even though the lever stays flipped.
    lever._isTouch.Add(&touches, [&] { ++touches; });
    play.Drag({{-0.6f, -2}, {-0.6f, 2}, {-3, 6}});
    play.Drag({{0.6f, -7}, {0.6f, 2}, {3, 6}});
    // The wait is limited to 60 frames, so a lever that does not flip fails the assertion below
    // instead of hanging the test.
    int frames = 0;
    while (!lever.Flipped() && frames++ < 60) play.Frames(1);
    ASSERT_TRUE(lever.Flipped());
    EXPECT_EQ(touches, 1);
    EXPECT_LT(play.unit(1).transform().position().y, -1.5f);  // the second is still on its way
    // A linear turn to 90 degrees about z in 0.2 s: halfway after 0.1 s (an eased turn would be
    // near 68 degrees). The margin allows one frame either way in when the turn begins.
    play.Frames(6);
    // The turn takes 12 frames, which makes 90 / 12 = 7.5 degrees a frame, and a margin of 8 just
    // covers one frame.
    EXPECT_NEAR(LeverAngle(lever), 45.0f, 8.0f);
    // That makes 14 frames since the flip was seen, past the 12 of the turn.
    play.Frames(8);
    EXPECT_NEAR(LeverAngle(lever), 90.0f, 1e-3f);
    EXPECT_NEAR(lever.transform().rotation().ToEuler().z, 90.0f, 1e-3f);

    play.Seconds(2.0);
    EXPECT_GT(play.unit(1).transform().position().y, 1.0f);  // it went over the lever
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(Count(play.journal(), "LevelComplete"), 1);
}

TEST(Gates, AGateOpensAtOnceSoACharacterReachingItWhileItShrinksPasses) {
    // Character 0 flips the lever about 0.3 s into the walk; character 1 meets the gate's line
    // about 0.1 s later, while the gate still shrinks.
    PlayFixture play({{"units", {UnitAt(-3, -2), UnitAt(2, -2.3125f)}},
                      {"toilets", {ToiletAt(-3, 6), ToiletAt(2, 6)}},
                      {"gates", {GateGroup("blue", {-3, 0}, {2, 0})}}});
    play.WatchEvents();
    game::Gates& group = *Groups(play).at(0);
    game::Gate& gate = testing_support::Found(group.GroupGate());
    // Starts as true so that the check below also fails if the listener is not called at all.
    bool closedWhenFlipped = true;
    // The state is taken during the touch event itself, before a further frame can pass, because
    // the gate has to be open by then and not only once it has shrunk.
    group.GroupLever()->_isTouch.Add(&closedWhenFlipped, [&] { closedWhenFlipped = gate.IsClosed(); });
    play.Drag({{-3, -2}, {-3, 6}});
    play.Drag({{2, -2.3125f}, {2, 6}});

    // Both hold -1 until the event has been seen, and the loop ends as soon as the gate's line is
    // reached.
    int flippedAt = -1;
    int reachedGateAt = -1;
    bool gateShownWhenReached = false;
    for (int frame = 0; frame < 60 && reachedGateAt < 0; ++frame) {
        play.Frames(1);
        // The flip is looked for before the character's position, so a flip in the same frame as
        // the arrival would be recorded as well and then rejected by the strict comparison below.
        if (flippedAt < 0 && testing_support::Found(group.GroupLever()).Flipped()) flippedAt = frame;
        // From here on the character's volume overlaps where the closed gate stood.
        if (play.unit(1).transform().position().y > -0.65f) {
            // The limit of -0.65 is half the gate's height, 0.25, plus the character's radius of
            // 0.4.
            reachedGateAt = frame;
            gateShownWhenReached = gate.gameObject().activeSelf();
        }
    }
    ASSERT_GE(flippedAt, 0);
    ASSERT_GT(reachedGateAt, flippedAt);
    EXPECT_LT(reachedGateAt - flippedAt, 12);  // within the 0.2 s of the opening
    EXPECT_FALSE(closedWhenFlipped);
    // The gate was still on show when the character got there, so it passed an open gate and not
    // an empty place.
    EXPECT_TRUE(gateShownWhenReached);

    play.Seconds(0.25);
    EXPECT_FALSE(gate.gameObject().activeSelf());
    // The gate ends as a thin upright remnant with no height, so its final width is 0.07 and not
    // zero.
    EXPECT_EQ(gate.transform().localScale(), (engine::Vec3{0.07f, 0, 1}));
    play.Seconds(2.0);
    EXPECT_TRUE(Bangs(play).empty());
    EXPECT_EQ(Count(play.journal(), "LevelComplete"), 1);
}

TEST(Gates, ShrinksOverAFifthOfASecondBeforeItGoes) {
    PlayFixture play(
        {{"units", {UnitAt(-3, -2)}}, {"toilets", {ToiletAt(-3, 6)}}, {"gates", {GateGroup("red", {-3, 0}, {2, 0})}}});
    game::Gates& group = *Groups(play).at(0);
    game::Gate& gate = testing_support::Found(group.GroupGate());
    play.Drag({{-3, -2}, {-3, 6}});
    for (int frame = 0; frame < 60 && !testing_support::Found(group.GroupLever()).Flipped(); ++frame) play.Frames(1);
    ASSERT_TRUE(testing_support::Found(group.GroupLever()).Flipped());
    // Six frames are 0.1 s, half of the shrinking, so the width must lie strictly between its full
    // 3 and its final 0.07.
    play.Frames(6);
    const engine::Vec3 halfway = gate.transform().localScale();
    EXPECT_TRUE(gate.gameObject().activeSelf());
    EXPECT_LT(halfway.x, 3.0f);
    EXPECT_GT(halfway.x, 0.07f);
    EXPECT_GT(halfway.y, 0.0f);
    // The checks now close in on 0.2 s, or 12 frames: after 10 the gate is still active, and after
    // 13 it is gone.
    play.Frames(4);
    EXPECT_TRUE(gate.gameObject().activeSelf());
    play.Frames(3);
    EXPECT_FALSE(gate.gameObject().activeSelf());
}

TEST(Gates, AClosedGateExplodesTheCharacterThatRunsIntoIt) {
    PlayFixture play({{"units", {UnitAt(0, -6)}},
                      {"toilets", {ToiletAt(0, 6)}},
                      {"gates", {GateGroup("green", {3.5f, -7}, {0, 0})}}});
    // The lever at (3.5, -7) is well away from the character's line along x = 0, so nothing opens
    // the gate.
    play.WatchEvents();
    game::Gate& gate = *Groups(play).at(0)->GroupGate();
    play.Drag({{0, -6}, {0, 6}});
    play.Seconds(1.2);  // the walk meets the gate at about 0.9 s; the explosion lasts 1 s
    EXPECT_EQ(Count(play.journal(), "LevelFail"), 1);
    const auto bangs = Bangs(play);
    ASSERT_EQ(bangs.size(), 1u);
    const engine::Vec3 unitAt = play.unit(0).transform().position();
    EXPECT_EQ(bangs[0]->transform().position(), unitAt);
    // The walk covers about 0.1 units a frame, so the margin allows for the frame in which the
    // contact is noticed.
    EXPECT_NEAR(unitAt.y, -0.65f, 0.15f);  // stopped where its volume met the gate
    EXPECT_TRUE(gate.IsClosed());
    EXPECT_TRUE(gate.gameObject().activeSelf());
}

TEST(Gates, RedYellowAndGreenGroupsLookAlikeAndBlueLooksItsOwnWay) {
    struct GroupLook {
        std::string lever;
        engine::Color tint;
    };
    auto lookOf = [](const char* color) {
        PlayFixture play({{"units", {UnitAt(-3, -6)}},
                          {"toilets", {ToiletAt(-3, 6)}},
                          {"gates", {GateGroup(color, {0, -3}, {0, 3})}}});
        game::Gates& group = *Groups(play).at(0);
        return GroupLook{testing_support::Found(testing_support::Found(group.GroupLever()).gameObject().GetComponent<engine::SpriteRenderer>()).sprite().path,
                    testing_support::Found(testing_support::Found(group.GroupGate()).gameObject().GetComponent<engine::SpriteRenderer>()).color()};
    };
    const game::GameArt art = game::GameArt::Standard(game::AssetsRoot());
    const GroupLook blue = lookOf("blue");
    EXPECT_EQ(blue.lever, art.leverLooks.at(0).path);
    EXPECT_EQ(blue.tint, art.gateTints.at(0));
    for (const char* color : {"red", "yellow", "green"}) {
        const GroupLook look = lookOf(color);
        EXPECT_EQ(look.lever, art.leverLooks.at(1).path) << color;
        EXPECT_EQ(look.tint, art.gateTints.at(1)) << color;
        EXPECT_NE(look.tint, blue.tint) << color;
    }
}

TEST(Gates, EnemiesCarsAndBeesDoNotFlipLevers) {
    // A lever on the enemy's way to its target, one under the car's drive, one under the bee.
    PlayFixture play(
        {{"units", {UnitAt(-3, -6)}},
         {"toilets", {ToiletAt(-3, 6)}},
         {"enemies", {{{"at", {0, -6}}, {"radius", 4}, {"speed", 3}}}},
         {"cars", {{{"at", {-4, 2}}, {"to", {4, 2}}, {"duration", 1}}}},
         {"bees", {{{"at", {-4, 4}}, {"to", {4, 4}}, {"duration", 1}}}},
         {"gates",
          {GateGroup("red", {-1.5f, -6}, {4, -4}, {0.5f, 0.5f}), GateGroup("blue", {0, 2}, {4, -2}, {0.5f, 0.5f}),
           GateGroup("green", {0, 4}, {4, 0}, {0.5f, 0.5f})}}});
    // No line is drawn here, so the walk does not start and the enemy has to be set off by hand.
    // It needs 0.5 s to its lever and less than 1 s to the character, 3 units away at speed 3.
    play.level().Enemies()->at(0)->StartMove();
    play.Seconds(1.2);
    ASSERT_FALSE(Bangs(play).empty());  // the enemy did cross its lever and reach the character
    // The car and the bee pass over their levers halfway through their drives, at 0.5 s, so all
    // three crossings lie behind by now.
    for (game::Gates* group : Groups(play)) {
        EXPECT_FALSE(testing_support::Found(group->GroupLever()).Flipped()) << group->gameObject().name();
        EXPECT_TRUE(testing_support::Found(group->GroupGate()).IsClosed()) << group->gameObject().name();
    }
}

}  // namespace
