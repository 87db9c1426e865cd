#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "game/characters/Unit.h"
#include "game/hazards/Bang.h"
#include "game/hazards/BeeEnemy.h"
#include "game/hazards/Car.h"
#include "game/level/Level.h"
#include "tests/game/hazards/HazardPlay.h"
#include "tests/support/PlayFixture.h"

namespace {

using hazard_test::Bangs;
using testing_support::PlayFixture;
using testing_support::ToiletAt;
using testing_support::UnitAt;
using testing_support::Count;

// The duration is the time in seconds for one way, from the first point to the second.
nlohmann::json Drive(engine::Vec2 from, engine::Vec2 to, double duration) {
    return {{"at", {from.x, from.y}}, {"to", {to.x, to.y}}, {"duration", duration}};
}

// The car test relies on the result having the order in which the level lists its cars.
std::vector<game::Car*> Cars(PlayFixture& play) {
    return play.level().gameObject().GetComponentsInChildren<game::Car>();
}

struct CrossingCase {
    const char* name;
    const char* key;  // "cars" or "bees"
    double duration;
};

class MovingHazard : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(MovingHazard, CrossingACharacterThatHasNotMovedLosesAtOnce) {
    const auto& c = GetParam();
    nlohmann::json level = {{"units", {UnitAt(0, 0)}}, {"toilets", {ToiletAt(0, 6)}}};
    // The key picks the section of the level, so the same crossing runs once as a car and once as
    // a bee.
    level[c.key] = {Drive({-4, 0}, {4, 0}, c.duration)};
    PlayFixture play(level);
    play.WatchEvents();
    // The bee needs 0.8 s for one way and has then turned round, but after 1 s it would only be
    // back at x = 2, short of a second crossing.
    play.Seconds(1.0);  // nobody has drawn anything; the hazard has passed the character once
    EXPECT_EQ(Count(play.journal(), "WasCollision 0"), 1);
    EXPECT_EQ(Count(play.journal(), "LevelFail"), 1);
    EXPECT_EQ(Count(play.journal(), "StartedMovement 0"), 0);
    // The hit comes within the first half of the drive and an explosion lasts 1 s, so it is still
    // there to be found.
    const auto bangs = Bangs(play);
    ASSERT_EQ(bangs.size(), 1u);
    EXPECT_EQ(bangs[0]->transform().position(), (engine::Vec3{0, 0, 0}));  // at the character
}

INSTANTIATE_TEST_SUITE_P(Hazards, MovingHazard,
                         ::testing::Values(CrossingCase{"Car", "cars", 1}, CrossingCase{"Bee", "bees", 0.8}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Hazards, ACarThatHitStandsStillWhileTheOthersDriveOnInWholeSecondsAndJumpBack) {
    PlayFixture play({{"units", {UnitAt(0, 0)}},
                      {"toilets", {ToiletAt(0, 6)}},
                      {"cars", {Drive({-4, 0}, {4, 0}, 1), Drive({-4, 3}, {2, 3}, 3)}}});
    const auto cars = Cars(play);
    ASSERT_EQ(cars.size(), 2u);
    play.Seconds(1.0);
    ASSERT_EQ(Bangs(play).size(), 1u);
    EXPECT_FALSE(cars[0]->Driving());
    const engine::Vec3 hitAt = cars[0]->transform().localPosition();
    // From x = -4 at 8 units per second, that is about 0.35 s into the drive.
    EXPECT_NEAR(hitAt.x, -1.2f, 0.15f);  // where its front met the character
    EXPECT_TRUE(cars[1]->Driving());

    // The other car: 6 units in 3 s at a constant speed, back to its start after each drive. The
    // drives began with the level, so after n frames they have run n / 60 seconds.
    struct Sample {
        // Counted from the start of the level, not from the previous sample.
        int frame;
        float x;
    };
    // The full second played above is 60 frames.
    int frame = 60;
    // At 2 units per second, frame 90 is 1.5 s and gives -4 + 3 = -1. Frame 179 lies just before
    // the end at x = 2, frame 180 is the jump back to -4, and frame 210 is half a second into the
    // second drive.
    for (const Sample sample :
         {Sample{90, -1.0f}, Sample{150, 1.0f}, Sample{179, 1.9667f}, Sample{180, -4.0f}, Sample{210, -3.0f}}) {
        play.Frames(sample.frame - frame);
        frame = sample.frame;
        EXPECT_NEAR(cars[1]->transform().localPosition().x, sample.x, 2e-3f) << "frame " << frame;
        EXPECT_EQ(cars[0]->transform().localPosition(), hitAt) << "frame " << frame;
    }
}

TEST(Hazards, ARockTouchedByTwoCharactersExplodesOnceAtEach) {
    PlayFixture play({{"units", {UnitAt(-1, 0), UnitAt(1, 0)}},
                      {"toilets", {ToiletAt(-3, 6), ToiletAt(3, 6)}},
                      {"rocks", {{{"at", {0, 0}}, {"size", {4, 1}}}}}});
    play.WatchEvents();
    play.Frames(4);
    auto bangs = Bangs(play);
    ASSERT_EQ(bangs.size(), 2u);
    // The positions are collected and sorted so that the check does not depend on the order in
    // which Bangs lists the two.
    std::vector<float> xs;
    for (game::Bang* bang : bangs) {
        EXPECT_EQ(bang->transform().position().y, 0.0f);
        xs.push_back(bang->transform().position().x);
        EXPECT_TRUE(bang->gameObject().GetComponent<engine::AudioSource>()->isPlaying());
        EXPECT_EQ(bang->transform().rotation(), engine::Quat{});
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{-1, 1}));
    EXPECT_EQ(Count(play.journal(), "WasCollision 0"), 1);
    EXPECT_EQ(Count(play.journal(), "WasCollision 1"), 1);
    EXPECT_EQ(Count(play.journal(), "LevelFail"), 1);

    // Each removes itself after its lifetime of 1 s.
    ASSERT_FLOAT_EQ(bangs[0]->LifeTime(), 1.0f);
    // With the 4 frames played before, this comes to about 0.97 s, just short of the lifetime; the
    // next 0.15 s go past it.
    play.Seconds(0.9);
    EXPECT_EQ(Bangs(play).size(), 2u);
    play.Seconds(0.15);
    // Ask Bangs again here: the pointers in the earlier list belong to explosions that have
    // removed themselves.
    EXPECT_TRUE(Bangs(play).empty());
}

TEST(Hazards, ARockTouchesAsTheOvalItIsDrawnAs) {
    // A rock 4 x 3 is an oval of half axes 2 and 1.5; a character is a circle of radius 0.4.
    const struct {
        const char* name;
        engine::Vec2 at;
        bool touches;
    } cases[] = {
        {"InTheCornerOfItsSquare", {1.8f, 1.3f}, false},  // inside the bounding box, clear of the oval
        {"AtTheEndOfItsLongAxis", {2.3f, 0.0f}, true},
        {"AboveItsMiddle", {0.0f, 1.8f}, true},
        {"JustOffItsSide", {0.0f, 1.95f}, false},
    };
    // The gaps between the character's centre and the oval's edge are about 0.43, 0.3, 0.3 and
    // 0.45, so only the middle two are below its radius of 0.4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFixture play({{"units", {UnitAt(c.at.x, c.at.y)}},
                          {"toilets", {ToiletAt(0, 6)}},
                          {"rocks", {{{"at", {0, 0}}, {"size", {4, 3}}}}}});
        play.WatchEvents();
        play.Frames(4);
        EXPECT_EQ(Count(play.journal(), "WasCollision 0"), c.touches ? 1 : 0);
    }
}

TEST(Hazards, ABeeFlyingBackAndForthOverACharacterLeavesOneExplosionAtATime) {
    PlayFixture play(
        {{"units", {UnitAt(0, 0)}}, {"toilets", {ToiletAt(0, 6)}}, {"bees", {Drive({-4, 0}, {4, 0}, 1.5)}}});
    const engine::Transform& model = play.level().gameObject().GetComponentInChildren<game::BeeEnemy>()->transform();
    int explosions = 0;
    std::size_t most = 0;
    std::size_t previous = 0;
    // Six seconds are four flights of 1.5 s, each crossing the character once.
    for (int frame = 1; frame <= 6 * 60; ++frame) {
        play.Frames(1);
        // Back and forth at a constant speed: at 2 s it has come a third of the way back.
        if (frame == 120) {
            EXPECT_NEAR(model.position().x, 4.0f - 8.0f / 3.0f, 1e-3f);
        }
        const std::size_t now = Bangs(play).size();
        // Only a rise in the number means a new explosion. The crossings are 1.5 s apart and an
        // explosion lasts 1 s, so the old one is gone before the next appears and no rise is
        // hidden.
        if (now > previous) explosions += static_cast<int>(now - previous);
        most = std::max(most, now);
        previous = now;
    }
    EXPECT_EQ(explosions, 4);  // it crosses the middle at 0.75, 2.25, 3.75 and 5.25 s
    EXPECT_EQ(most, 1u);
}

}  // namespace
