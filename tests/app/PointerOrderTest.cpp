#include <gtest/gtest.h>

#include "game/characters/Unit.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/support/PlayFixture.h"

namespace {

using testing_support::PlayFixture;
using testing_support::ToiletAt;
using testing_support::UnitAt;

// A finger lifts over a toilet and the next lands on another character between two frames: the
// first line must end (and be accepted) before the second begins.
TEST(PointerOrder, AReleaseAndANewPressInOneFrameEndTheOldLineFirst) {
    PlayFixture play({{"units", {UnitAt(-3, -5), UnitAt(3, -5)}}, {"toilets", {ToiletAt(-3, 5), ToiletAt(3, 5)}}});
    play.Press({-3, -5});
    for (float y = -4.0f; y <= 5.0f; y += 0.5f) play.MoveTo({-3, y});
    play.ReleaseAndPress({-3, 5}, {3, -5});
    EXPECT_TRUE(play.unit(0).PathAlreadyExist());
    for (float y = -4.0f; y <= 5.0f; y += 0.5f) play.MoveTo({3, y});
    play.Release({3, 5});
    play.Frames(1);
    EXPECT_TRUE(play.unit(1).PathAlreadyExist());
    EXPECT_EQ(play.LineCount(), 2u);
}

class PointerOrderUi : public ui_test::UiScene {};

TEST_F(PointerOrderUi, AReleaseOverAButtonThenAPressElsewhereStillClicksIt) {
    int first = 0;
    int second = 0;
    ButtonAt(root(), "First", {300, 960}, {200, 200}, first);
    ButtonAt(root(), "Second", {800, 960}, {200, 200}, second);
    Press(300, 960);
    engine::PlatformFrame frame;
    frame.pointer.Release({300, 960, 0});
    frame.pointer.Press({800, 960, 0});
    input.Queue(frame);
    Frames();
    Release(800, 960);
    Frames();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
