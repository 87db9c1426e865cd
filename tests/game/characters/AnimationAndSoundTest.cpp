/*
 * Plays small levels and checks which walk sounds run and which animator bools are set while
 * characters walk, after they arrive, after a contact before any walk, and once the level is lost.
 * The tests build a level through PlayFixture, then draw lines with Drag or report a contact
 * directly, let game time pass, and read the state through LooksOf. Time must pass before the read
 * for arrivals and meetings to happen.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/characters/AnimatorConstants.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitCollisionHandler.h"
#include "game/characters/UnitSound.h"
#include "tests/engine/storage/TempDataFolder.h"
#include "tests/support/PlayFixture.h"

namespace {

using testing_support::PlayFixture;
using testing_support::ToiletAt;
using testing_support::UnitAt;

struct Looks {
    engine::Animator* animator;
    engine::AudioSource* walk;
};

// The walk sound is the looping source on the character's own object.
Looks LooksOf(game::Unit& unit) {
    Looks looks{unit.gameObject().GetComponent<engine::Animator>(), nullptr};
    for (auto* source : unit.gameObject().GetComponents<engine::AudioSource>()) {
        // If several sources loop, the last one found is kept; if none does, walk stays null.
        if (source->loop) looks.walk = source;
    }
    return looks;
}

TEST(AnimationAndSound, WalkSoundRunsWhileWalkingAndStopsOnArrival) {
    testing_support::TempDataFolder data;
    PlayFixture play({{"units", {UnitAt(-3, -5), UnitAt(3, -5)}},
                      {"toilets", {ToiletAt(-3, 5, "Male", "Cabine"), ToiletAt(3, 5, "Male", "Toilet")}}});
    // Both lines run straight up for 10 units and stay 6 units apart, so the characters arrive
    // without meeting.
    play.Drag({{-3, -5}, {-3, 5}});
    play.Drag({{3, -5}, {3, 5}});
    const Looks cabin = LooksOf(play.unit(0));
    const Looks toilet = LooksOf(play.unit(1));
    ASSERT_NE(cabin.walk, nullptr);
    EXPECT_TRUE(cabin.walk->isPlaying());
    EXPECT_TRUE(cabin.animator->GetBool(game::AnimatorConstants::Run));
    play.Seconds(2.2);
    EXPECT_FALSE(cabin.walk->isPlaying());
    EXPECT_FALSE(toilet.walk->isPlaying());
    // "Run" is never set back; the arrival bools decide the end pose.
    EXPECT_TRUE(cabin.animator->GetBool(game::AnimatorConstants::Run));
    EXPECT_TRUE(cabin.animator->GetBool(game::AnimatorConstants::ArrivedOnCabine));
    EXPECT_FALSE(cabin.animator->GetBool(game::AnimatorConstants::SitOnToilet));
    EXPECT_TRUE(toilet.animator->GetBool(game::AnimatorConstants::SitOnToilet));
}

TEST(AnimationAndSound, ACollisionStopsEveryWalkSoundAndBeforeWalkingSetsNoBool) {
    testing_support::TempDataFolder data;
    PlayFixture play({{"units", {UnitAt(-3, -5), UnitAt(3, -5)}}, {"toilets", {ToiletAt(-3, 5), ToiletAt(3, 5)}}});
    // A contact before anyone walks: the sound was not playing and no bool changes.
    play.unit(0).gameObject().GetComponent<game::UnitCollisionHandler>()->OnCollisionAction({0, 0, 0});
    play.Frames(1);
    const Looks first = LooksOf(play.unit(0));
    EXPECT_FALSE(first.walk->isPlaying());
    for (const char* name : {game::AnimatorConstants::Run, game::AnimatorConstants::SitOnToilet,
                             game::AnimatorConstants::ArrivedOnCabine}) {
        // The name goes into the message because the loop shares one check, and a failure would
        // not tell which bool was set.
        EXPECT_FALSE(first.animator->GetBool(name)) << name;
    }
}

TEST(AnimationAndSound, ALostLevelSilencesEveryWalk) {
    testing_support::TempDataFolder data;
    PlayFixture play({{"units", {UnitAt(-3, -5), UnitAt(3, -5)}}, {"toilets", {ToiletAt(-3, 5), ToiletAt(3, 5)}}});
    play.Drag({{-3, -5}, {3, 5}});  // crossing lines meet in the middle
    play.Drag({{3, -5}, {-3, 5}});
    // Without this check the silence below would prove nothing, since the sound might never have
    // started.
    ASSERT_TRUE(LooksOf(play.unit(1)).walk->isPlaying());
    // The diagonals are equally long, about 11.7 units, and cross at (0, 0), so each character
    // walks about 5.8 units before they meet.
    play.Seconds(1.5);
    EXPECT_FALSE(LooksOf(play.unit(0)).walk->isPlaying());
    EXPECT_FALSE(LooksOf(play.unit(1)).walk->isPlaying());
}

}  // namespace
