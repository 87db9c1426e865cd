/*
 * Sends simulated pointer input to buttons, images and canvas groups and checks which element
 * takes the press, by counting clicks and reading tints. The fixtures build a small canvas scene
 * in which a click on a button raises an int owned by the fixture or the test. The expectations
 * follow each gesture directly, so its effect must be complete when the input call returns.
 * Positions are canvas units with y growing upwards, and a child's centre is counted from its
 * parent's lower left corner.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using engine::Vec2;

// A 300 x 200 button centred at (540, 960); its rectangle runs x 390..690, y 860..1060.
class ButtonClicks : public ui_test::UiScene {
protected:
    int clicks = 0;
    // Members initialise in declaration order, so the counter is zero before the button gets it.
    engine::Button& button = ButtonAt(root(), "Play", {540, 960}, {300, 200}, clicks);
};

// One frame of pointer input each.
struct Step {
    enum Kind { Press, Move, Release, Tap } kind;
    float x;
    float y;
};

struct ClickCase {
    std::string name;
    std::vector<Step> gesture;
    int clicks;
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class ButtonGesture : public ButtonClicks, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonGesture, ClicksOnlyForAPressAndAReleaseOverIt) {
    for (const Step& step : GetParam().gesture) {
        switch (step.kind) {
            case Step::Press: Press(step.x, step.y); break;
            case Step::Move: MoveTo(step.x, step.y); break;
            case Step::Release: Release(step.x, step.y); break;
            case Step::Tap: Tap(step.x, step.y); break;
        }
    }
    // Two more frames without new input let a late or repeated click show up in the count.
    Frames(2);
    EXPECT_EQ(clicks, GetParam().clicks);
}

// The border belongs to the button: (390, 1060) is its upper left corner and clicks, while x 389
// misses by one unit. What counts is where the press starts and where it ends, so the trip to
// (900, 300) and back still gives one click. The names end up in the test names, so they must stay
// unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonGesture,
    ::testing::Values(
        ClickCase{"PressAndReleaseInside", {{Step::Press, 500, 950}, {Step::Release, 520, 1000}}, 1},
        ClickCase{"TapInOneFrame", {{Step::Tap, 540, 960}}, 1},
        ClickCase{"PressInsideReleaseOutside",
                  {{Step::Press, 540, 960}, {Step::Move, 800, 960}, {Step::Release, 800, 960}}, 0},
        ClickCase{"PressOutsideReleaseInside",
                  {{Step::Press, 100, 100}, {Step::Move, 540, 960}, {Step::Release, 540, 960}}, 0},
        ClickCase{"LeaveAndComeBackBeforeRelease",
                  {{Step::Press, 540, 960}, {Step::Move, 900, 300}, {Step::Move, 600, 1000}, {Step::Release, 600, 1000}},
                  1},
        ClickCase{"OnTheEdge", {{Step::Tap, 390, 1060}}, 1},
        ClickCase{"JustOutside", {{Step::Tap, 389, 960}}, 0},
        ClickCase{"TwoTaps", {{Step::Tap, 540, 960}, {Step::Tap, 450, 900}}, 2}),
    [](const ::testing::TestParamInfo<ClickCase>& param) { return param.param.name; });

TEST_F(ButtonClicks, LooksPressedWhileHeldAndDimmedWhenNotInteractable) {
    const auto& image = *button.gameObject().GetComponent<engine::Image>();
    Frames();
    EXPECT_EQ(image.stateTint(), engine::Color::White());
    Press(540, 960);
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(image.stateTint(), button.pressedTint);
    MoveTo(900, 960);
    EXPECT_EQ(image.stateTint(), button.pressedTint);
    // x 900 lies beyond the right edge at 690, so this release gives no click, and the zero at the
    // end covers both gestures.
    Release(900, 960);
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(image.stateTint(), engine::Color::White());

    button.interactable = false;
    Tap(540, 960);
    EXPECT_EQ(image.stateTint(), button.disabledTint);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonClicks, WorksWhileTheGameIsPaused) {
    runtime.time().timeScale = 0.0f;
    Tap(540, 960);
    EXPECT_EQ(clicks, 1);
}

// The button must still be interactable when the release comes; otherwise the click is dropped,
// but the pressed state is cleared all the same.
TEST_F(ButtonClicks, BecomingNonInteractableDuringThePressCancelsTheClick) {
    Press(540, 960);
    button.interactable = false;
    Release(540, 960);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.pressed());
}

// Each switch goes back on before the next goes off, so each blocked tap has one cause: the
// component, its object, then the canvas. The last tap shows that nothing stays blocked.
TEST_F(ButtonClicks, HiddenOrDisabledButtonsTakeNoPresses) {
    button.SetEnabled(false);
    Tap(540, 960);
    button.SetEnabled(true);
    button.gameObject().SetActive(false);
    Tap(540, 960);
    button.gameObject().SetActive(true);
    canvas.SetEnabled(false);
    Tap(540, 960);
    EXPECT_EQ(clicks, 0);
    canvas.SetEnabled(true);
    Tap(540, 960);
    EXPECT_EQ(clicks, 1);
}

// The listener switches off the canvas's own object in the middle of a click. The second tap
// counts only if no stale press was left behind, and it hides the canvas again.
TEST_F(ButtonClicks, AClickThatHidesTheOnlyCanvasLeavesTheUiWorking) {
    button.onClick.Add(&button, [this] { root().SetActive(false); });
    Tap(540, 960);
    EXPECT_FALSE(engine::Canvas::IsPointerOverUI(runtime));
    root().SetActive(true);
    Tap(540, 960);
    EXPECT_EQ(clicks, 2);
}

// What lies on top decides who gets the press.
class TopmostElement : public ui_test::UiScene {
protected:
    int lowerClicks = 0;
    int upperClicks = 0;
};

// Lower spans x 350 to 650 and Upper 550 to 850, so x 600 falls in both and the button added later
// takes that press alone.
TEST_F(TopmostElement, LaterSiblingIsOnTopAndTheOverlapGoesToIt) {
    ButtonAt(root(), "Lower", {500, 960}, {300, 200}, lowerClicks);
    ButtonAt(root(), "Upper", {700, 960}, {300, 200}, upperClicks);
    Tap(600, 960);  // in both
    Tap(400, 960);  // only the lower one
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 1);
}

TEST_F(TopmostElement, ChildrenAreAboveTheirParentAndPassPressesUpToTheirButton) {
    auto& outer = ButtonAt(root(), "Outer", {540, 960}, {600, 400}, lowerClicks);
    auto& icon = Element(outer.gameObject(), "Icon", {100, 100}, {80, 80});
    icon.gameObject().AddComponent<engine::Image>(engine::Color{1, 0, 0, 1});
    auto& label = Element(outer.gameObject(), "Label", {300, 200}, {400, 100}).gameObject();
    label.AddComponent<engine::Text>("Play");
    // Outer's lower left corner is (240, 760), which puts the icon's centre at (340, 860). The
    // icon's image catches the press, and the click goes to the button on its parent.
    Tap(340, 860);  // on the icon, whose object has no button of its own
    Tap(540, 960);  // on the label, which is not a raycast target
    EXPECT_EQ(lowerClicks, 2);
}

TEST_F(TopmostElement, HigherSortingCanvasWinsWhateverTheEnablingOrder) {
    auto& popup = runtime.world().CreateObject("Popup").AddComponent<engine::Canvas>();
    popup.sortingOrder = 5;
    ButtonAt(popup.gameObject(), "Ok", {540, 960}, {300, 200}, upperClicks);
    canvas.sortingOrder = 10;
    ButtonAt(root(), "Behind", {540, 960}, {300, 200}, lowerClicks);
    Tap(540, 960);
    canvas.sortingOrder = 0;
    Tap(540, 960);
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_EQ(upperClicks, 1);
}

TEST_F(TopmostElement, APanelOrADisabledButtonOnTopBlocksWhatIsBelow) {
    ButtonAt(root(), "Below", {540, 960}, {300, 200}, lowerClicks);
    auto& panel = Element(root(), "Panel", {540, 960}, {1000, 1000}).gameObject();
    panel.AddComponent<engine::Image>(engine::Color{0, 0, 0, 0.5f});
    Tap(540, 960);
    EXPECT_EQ(lowerClicks, 0);
    EXPECT_TRUE(engine::Canvas::IsPointerOverUI(runtime));

    // With the panel out of the way, the second zero depends on the disabled button, which
    // swallows the press instead of passing it down.
    panel.GetComponent<engine::Image>()->raycastTarget = false;
    ButtonAt(root(), "Disabled", {540, 960}, {300, 200}, upperClicks).interactable = false;
    Tap(540, 960);
    EXPECT_EQ(lowerClicks, 0);
    EXPECT_EQ(upperClicks, 0);
}

TEST_F(TopmostElement, AClickThatSwapsMenusDoesNotReachTheNewMenuInTheSameFrame) {
    auto& menu = root();
    auto& shop = runtime.world().CreateObject("Shop").AddComponent<engine::Canvas>();
    ButtonAt(shop.gameObject(), "Buy", {540, 960}, {300, 200}, upperClicks);
    shop.gameObject().SetActive(false);
    auto& open = ButtonAt(menu, "OpenShop", {540, 960}, {300, 200}, lowerClicks);
    // The swap runs while the tap is being handled and leaves Buy under the pointer. Buy must not
    // see that same tap, so its first click comes from the second one.
    open.onClick.Add(&open, [&] {
        menu.SetActive(false);
        shop.gameObject().SetActive(true);
    });
    Tap(540, 960);
    EXPECT_EQ(lowerClicks, 1);
    EXPECT_EQ(upperClicks, 0);
    Tap(540, 960);
    EXPECT_EQ(upperClicks, 1);
}

// Canvas groups over a button: interactable and blocksRaycasts reach through nested objects.
class GroupedButton : public ui_test::UiScene {
protected:
    int clicks = 0;
    int belowClicks = 0;
    // Each of these four members needs the one before it, so their order matters. (400, 400) is
    // the middle of the 800-unit panel and (300, 150) the middle of the row, which centres the
    // button at (540, 960).
    engine::GameObject& panel = Element(root(), "Panel", {540, 960}, {800, 800}).gameObject();
    engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
    engine::GameObject& row = Element(panel, "Row", {400, 400}, {600, 300}).gameObject();
    engine::Button& button = ButtonAt(row, "Button", {300, 150}, {300, 200}, clicks);
};

TEST_F(GroupedButton, NonInteractableGroupBlocksClicksBelowIt) {
    // The button's own flag stays true; the group two levels up makes IsInteractable false and
    // brings the disabled tint.
    group.interactable = false;
    Tap(540, 960);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.gameObject().GetComponent<engine::Image>()->stateTint(), button.disabledTint);
    EXPECT_TRUE(engine::Canvas::IsPointerOverUI(runtime));

    group.SetEnabled(false);  // a disabled group has no say
    Tap(540, 960);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GroupedButton, GroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    auto& under = runtime.world().CreateObject("Under").AddComponent<engine::Canvas>();
    // Order -1 puts this canvas behind, so the first tap stops at the grouped button. With
    // blocksRaycasts off, the same tap reaches the button behind.
    under.sortingOrder = -1;
    ButtonAt(under.gameObject(), "Behind", {540, 960}, {100, 100}, belowClicks);
    Tap(540, 960);
    EXPECT_EQ(clicks, 1);
    group.blocksRaycasts = false;
    Tap(540, 960);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(belowClicks, 1);
}

class PointerOverUi : public ui_test::UiScene {};

TEST_F(PointerOverUi, TrueOverRaycastTargetsAndWhileAUiPressIsHeld) {
    int clicks = 0;
    ButtonAt(root(), "Button", {540, 960}, {300, 200}, clicks);
    auto& title = Element(root(), "Title", {540, 1700}, {800, 200}).gameObject();
    title.AddComponent<engine::Text>("Title");
    MoveTo(540, 960);
    EXPECT_TRUE(engine::Canvas::IsPointerOverUI(runtime));
    MoveTo(540, 1700);
    EXPECT_FALSE(engine::Canvas::IsPointerOverUI(runtime));  // text catches no pointer
    // This press starts on the button, so it belongs to the UI until the release, even over the
    // empty spot at (100, 100).
    Press(540, 960);
    MoveTo(100, 100);
    EXPECT_TRUE(engine::Canvas::IsPointerOverUI(runtime));
    Release(100, 100);
    EXPECT_FALSE(engine::Canvas::IsPointerOverUI(runtime));
    Press(100, 100);  // a press on the level stays the level's
    EXPECT_FALSE(engine::Canvas::IsPointerOverUI(runtime));
}

TEST(PointerOverUiWithoutCanvas, IsFalse) {
    engine::Runtime runtime;
    EXPECT_FALSE(engine::Canvas::IsPointerOverUI(runtime));
}

}  // namespace
