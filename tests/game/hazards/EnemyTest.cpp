/*
 * Plays small levels with enemies in them and checks how detection, the start of the walk, the
 * chase and the stop follow one another. Each level is described as JSON, built by PlayFixture and
 * advanced by frames or seconds, while PartsOf hands out the enemy's components so that their
 * state can be read between steps. Finding a target and starting to run are separate events: the
 * target is set as soon as a character is in range, but the movement stays off until the walk
 * starts or StartMove is called. The end of a chase is observed through StoppedMovement, which can
 * fire more than once for one enemy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/AnimatorConstants.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitMovement.h"
#include "game/hazards/DetectorUnits.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/EnemyMovement.h"
#include "game/level/Level.h"
#include "tests/game/hazards/HazardPlay.h"
#include "tests/support/PlayFixture.h"

namespace {

using hazard_test::Bangs;
using testing_support::PlayFixture;
using testing_support::ToiletAt;
using testing_support::UnitAt;

// The four parts of one enemy, all on its own object.
struct EnemyParts {
    // These refer into the level of the fixture they were taken from, so an EnemyParts must not be
    // used after its PlayFixture is gone.
    game::Enemy& enemy;
    game::EnemyMovement& movement;
    game::DetectorUnits& detector;
    engine::Animator& animator;
    engine::AudioSource& roar;

    bool Running() const { return animator.GetBool(game::AnimatorConstants::Run); }
    engine::Vec3 Position() const { return movement.transform().position(); }
};

// The enemy's object has to carry all the components named here, since each lookup is dereferenced
// straight away.
EnemyParts PartsOf(PlayFixture& play, std::size_t index = 0) {
    game::Enemy& enemy = *play.level().Enemies()->at(index);
    engine::GameObject& object = enemy.gameObject();
    return {enemy, *object.GetComponent<game::EnemyMovement>(), *object.GetComponent<game::DetectorUnits>(),
            *object.GetComponent<engine::Animator>(), *object.GetComponent<engine::AudioSource>()};
}

// The speed is in units per second of game time, and the radius is the range in which a character
// is detected.
nlohmann::json EnemyAt(float x, float y, float radius, float speed) {
    return {{"at", {x, y}}, {"radius", radius}, {"speed", speed}};
}

// Leaves z out, because an enemy keeps its own depth during a chase and only the way in the plane
// counts.
float DistanceXY(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(Enemy, ACharacterStandingInTheRadiusIsDetectedAtOnceAndChasedOnceTheWalkStarts) {
    // Character 1 stands 2 units from the enemy, inside its radius; character 0 is far away.
    PlayFixture play({{"units", {UnitAt(-3, -6), UnitAt(2, -3)}},
                      {"toilets", {ToiletAt(-3, 6), ToiletAt(2, 6)}},
                      {"enemies", {EnemyAt(4, -3, 2.5f, 0.5f)}}});
    const EnemyParts enemy = PartsOf(play);
    const engine::Vec3 start = enemy.Position();
    play.Frames(5);
    EXPECT_EQ(enemy.movement.Target(), &play.unit(1));
    EXPECT_TRUE(enemy.roar.isPlaying());  // the roar comes before anyone walks
    EXPECT_FALSE(enemy.detector.enabled());
    EXPECT_FALSE(enemy.movement.enabled());
    EXPECT_FALSE(enemy.Running());

    // One line of two is not enough to start the walk; the second drag below completes the set and
    // sets the enemy running.
    play.Drag({{-3, -6}, {-3, 6}});
    EXPECT_EQ(enemy.Position(), start);  // alerted, but it waits for the walk
    play.Drag({{2, -3}, {2, 6}});
    EXPECT_TRUE(enemy.movement.enabled());
    EXPECT_TRUE(enemy.Running());
    play.Seconds(0.5);
    EXPECT_LT(enemy.Position().x, start.x);
    // The target walks upwards meanwhile, so the enemy's path bends and the straight distance
    // falls slightly short of the path's length; the tolerance covers that.
    EXPECT_NEAR(DistanceXY(enemy.Position(), start), 0.25f, 0.02f);  // half a second at speed 0.5
}

TEST(Enemy, OneThatNobodyComesNearRunsInPlaceFromTheWalkStartUntilTheLevelEnds) {
    // The character walks along x = -3 and the enemy stands at x = 4, so they stay at least 7
    // units apart, far beyond the radius of 0.5.
    PlayFixture play(
        {{"units", {UnitAt(-3, -6)}}, {"toilets", {ToiletAt(-3, 6)}}, {"enemies", {EnemyAt(4, 7, 0.5f, 3)}}});
    play.WatchEvents();
    const EnemyParts enemy = PartsOf(play);
    const engine::Vec3 start = enemy.Position();
    play.Frames(5);
    EXPECT_FALSE(enemy.Running());
    play.Drag({{-3, -6}, {-3, 6}});
    EXPECT_TRUE(enemy.Running());
    play.Seconds(1.0);
    EXPECT_TRUE(enemy.Running());
    EXPECT_TRUE(enemy.detector.enabled());  // still watching, nobody came near
    EXPECT_EQ(enemy.movement.Target(), nullptr);
    EXPECT_EQ(enemy.Position(), start);
    // Together with the second before, this outlasts the walk. The assertion on LevelComplete
    // comes first, so the checks after it describe an enemy in a level that has ended.
    play.Seconds(1.2);
    ASSERT_EQ(std::count(play.journal().begin(), play.journal().end(), "LevelComplete"), 1);
    EXPECT_FALSE(enemy.Running());
    EXPECT_FALSE(enemy.movement.enabled());
}

TEST(Enemy, StopsWhereItStandsWhenItsTargetArrivesNotWhenTheLevelEnds) {
    // Character 0 is 2 units from the enemy and within its radius of 2.5, while character 1 is 5
    // units away. At speed 0.5 the enemy cannot catch a target that walks 9 units, so the chase
    // ends by arrival and not by contact.
    PlayFixture play({{"units", {UnitAt(-3, -3), UnitAt(3, -6)}},
                      {"toilets", {ToiletAt(-3, 6), ToiletAt(3, 6)}},
                      {"enemies", {EnemyAt(-1, -3, 2.5f, 0.5f)}}});
    const EnemyParts enemy = PartsOf(play);
    // The test has played no frames of its own yet: a character that starts inside the radius is
    // already the target once the fixture is built.
    ASSERT_EQ(enemy.movement.Target(), &play.unit(0));
    play.Drag({{-3, -3}, {-3, 6}});
    play.Drag({{3, -6}, {3, 6}});
    // Both walks end in the same frame, the target's first: a stop heard through the target's
    // arrival comes while the other character still walks; the level's own stop comes after.
    int stops = 0;
    bool otherWalkingAtFirstStop = false;
    engine::Vec3 whereStopped;
    enemy.movement.StoppedMovement.Add(&stops, [&] {
        // The old value is 0 on the first call only, so later stops are counted but do not
        // overwrite the two samples.
        if (stops++ > 0) return;
        // This has to be read inside the event, because by the end of the frame the other
        // character has arrived too.
        otherWalkingAtFirstStop = play.unit(1).UnitMovement()->IsWalking();
        whereStopped = enemy.Position();
    });
    play.Seconds(2.1);
    ASSERT_GE(stops, 1);
    EXPECT_TRUE(otherWalkingAtFirstStop);
    EXPECT_FALSE(enemy.Running());
    EXPECT_GT(DistanceXY(whereStopped, {-1, -3, 0}), 0.5f);  // it had been running
    play.Seconds(1.0);
    EXPECT_EQ(enemy.Position(), whereStopped);
}

struct FirstListedCase {
    const char* name;
    bool reEnableFirstCollider;  // sends character 0's collider to the back of the query's order
    std::size_t expectedTarget;
};

class TwoInTheRadius : public ::testing::TestWithParam<FirstListedCase> {};

TEST_P(TwoInTheRadius, TheEnemyTakesTheOneTheOverlapQueryListsFirst) {
    const auto& c = GetParam();
    // Character 1 is the nearer one; nearness does not decide.
    PlayFixture play({{"units", {UnitAt(-1, -3), UnitAt(1, -3)}},
                      {"toilets", {ToiletAt(-3, 6), ToiletAt(3, 6)}},
                      {"enemies", {EnemyAt(0, 7, 2.5f, 1)}}});
    const EnemyParts enemy = PartsOf(play);
    if (c.reEnableFirstCollider) {
        auto* collider = play.unit(0).gameObject().GetComponent<engine::SphereCollider>();
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
    // At (0, 7) the enemy is about 10 units from both characters, so no target can be chosen
    // before the jump below.
    play.Frames(1);
    ASSERT_EQ(enemy.movement.Target(), nullptr);
    // Both come inside the radius in the same frame.
    enemy.movement.transform().SetPosition({0.3f, -1, 0});
    // The distances are now about 2.39 to character 0 and 2.12 to character 1, both under the
    // radius of 2.5.
    play.Frames(1);
    EXPECT_EQ(enemy.movement.Target(), &play.unit(c.expectedTarget));
    EXPECT_EQ(enemy.detector.TargetUnit(), &play.unit(c.expectedTarget));
}

INSTANTIATE_TEST_SUITE_P(Enemy, TwoInTheRadius,
                         ::testing::Values(FirstListedCase{"InBuildOrder", false, 0},
                                           FirstListedCase{"FirstColliderReEnabled", true, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Enemy, ChaseKeepsItsDepthAndFollowsScaledTime) {
    PlayFixture play({{"units", {UnitAt(0, -3)}}, {"toilets", {ToiletAt(0, 6)}}, {"enemies", {EnemyAt(3, -3, 4, 1)}}});
    const EnemyParts enemy = PartsOf(play);
    // A depth unlike the character's shows whether the chase pulls z along.
    enemy.movement.transform().SetPosition({3, -3, 0.3f});
    enemy.enemy.StartMove();  // the character stands still: only the enemy moves
    // Seconds counts played time, not scaled time, so the frames still run here while each step of
    // the chase is zero.
    play.runtime().time().timeScale = 0.0f;
    play.Seconds(0.5);
    EXPECT_EQ(enemy.Position(), (engine::Vec3{3, -3, 0.3f}));
    play.runtime().time().timeScale = 0.5f;
    play.Seconds(1.0);
    // One played second at half scale is 0.5 s of game time, which at speed 1 takes x from 3 to
    // 2.5.
    EXPECT_NEAR(enemy.Position().x, 2.5f, 1e-3f);
    EXPECT_FLOAT_EQ(enemy.Position().y, -3.0f);
    EXPECT_FLOAT_EQ(enemy.Position().z, 0.3f);
}

TEST(Enemy, AFastEnemyLandsOnItsTargetWithoutOvershootAndExplodesThere) {
    PlayFixture play(
        {{"units", {UnitAt(0, -3)}}, {"toilets", {ToiletAt(0, 6)}}, {"enemies", {EnemyAt(3, -3, 4, 1000)}}});
    play.WatchEvents();
    const EnemyParts enemy = PartsOf(play);
    int stops = 0;
    enemy.movement.StoppedMovement.Add(&stops, [&] { ++stops; });
    enemy.movement.transform().SetPosition({3, -3, 0.3f});
    enemy.enemy.StartMove();
    // At 60 frames a second a full step would be 1000 / 60, about 16.7 units, while the target is
    // only 3 units away.
    play.Frames(1);
    EXPECT_EQ(enemy.Position(), (engine::Vec3{0, -3, 0.3f}));  // one frame's step is far longer than the way
    // Leaves a few frames for the contact to be reported and the level to be lost.
    play.Frames(3);
    const auto bangs = Bangs(play);
    ASSERT_EQ(bangs.size(), 1u);
    EXPECT_EQ(bangs[0]->transform().position(), play.unit(0).transform().position());
    EXPECT_FALSE(enemy.movement.enabled());
    EXPECT_FALSE(enemy.Running());
    EXPECT_EQ(stops, 2);  // its own stop on the contact, then the lost level's
    EXPECT_EQ(std::count(play.journal().begin(), play.journal().end(), "LevelFail"), 1);
    EXPECT_EQ(enemy.Position(), (engine::Vec3{0, -3, 0.3f}));
}

}  // namespace
