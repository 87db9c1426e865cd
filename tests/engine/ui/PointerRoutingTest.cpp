#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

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
    engine::Button& button = ButtonAt(root(), "Play", {540, 960}, {300, 200}, clicks);
};

struct ClickCase {
    std::string name;
    std::function<void(ButtonClicks&)> gesture;
    int clicks;
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class ButtonGesture : public ButtonClicks, public ::testing::WithParamInterface<ClickCase> {
public:
    using UiScene::MoveTo;
    using UiScene::Press;
    using UiScene::Release;
    using UiScene::Tap;
};

TEST_P(ButtonGesture, ClicksOnlyForAPressAndAReleaseOverIt) {
    GetParam().gesture(*this);
    Frames(2);
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonGesture,
    ::testing::Values(
        ClickCase{"PressAndReleaseInside",
                  [](ButtonGesture& t) {
                      t.Press(500, 950);
                      t.Release(520, 1000);
                  },
                  1},
        ClickCase{"TapInOneFrame", [](ButtonGesture& t) { t.Tap(540, 960); }, 1},
        ClickCase{"PressInsideReleaseOutside",
                  [](ButtonGesture& t) {
                      t.Press(540, 960);
                      t.MoveTo(800, 960);
                      t.Release(800, 960);
                  },
                  0},
        ClickCase{"PressOutsideReleaseInside",
                  [](ButtonGesture& t) {
                      t.Press(100, 100);
                      t.MoveTo(540, 960);
                      t.Release(540, 960);
                  },
                  0},
        ClickCase{"LeaveAndComeBackBeforeRelease",
                  [](ButtonGesture& t) {
                      t.Press(540, 960);
                      t.MoveTo(900, 300);
                      t.MoveTo(600, 1000);
                      t.Release(600, 1000);
                  },
                  1},
        ClickCase{"OnTheEdge", [](ButtonGesture& t) { t.Tap(390, 1060); }, 1},
        ClickCase{"JustOutside", [](ButtonGesture& t) { t.Tap(389, 960); }, 0},
        ClickCase{"TwoTaps",
                  [](ButtonGesture& t) {
                      t.Tap(540, 960);
                      t.Tap(450, 900);
                  },
                  2}),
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

TEST_F(ButtonClicks, BecomingNonInteractableDuringThePressCancelsTheClick) {
    Press(540, 960);
    button.interactable = false;
    Release(540, 960);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.pressed());
}

TEST_F(ButtonClicks, HiddenOrDisabledButtonsTakeNoPresses) {
    button.SetEnabled(false);
    Tap(540, 960);
    button.SetEnabled(true);
    button.gameObject().SetActive(false);
    Tap(540, 960);
    canvas.gameObject().SetActive(true);
    button.gameObject().SetActive(true);
    canvas.SetEnabled(false);
    Tap(540, 960);
    EXPECT_EQ(clicks, 0);
    canvas.SetEnabled(true);
    Frames();
    Tap(540, 960);
    EXPECT_EQ(clicks, 1);
}

// What lies on top decides who gets the press.
class TopmostElement : public ui_test::UiScene {
protected:
    int lowerClicks = 0;
    int upperClicks = 0;
};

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
    engine::GameObject& panel = Element(root(), "Panel", {540, 960}, {800, 800}).gameObject();
    engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
    engine::GameObject& row = Element(panel, "Row", {400, 400}, {600, 300}).gameObject();
    engine::Button& button = ButtonAt(row, "Button", {300, 150}, {300, 200}, clicks);
};

TEST_F(GroupedButton, NonInteractableGroupBlocksClicksBelowIt) {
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
    ButtonAt(root(), "Behind", {540, 960}, {100, 100}, belowClicks);
    // The behind button is earlier in the tree than the panel, so normally covered by it.
    root().transform().GetChild(1)->gameObject().SetParent(&root(), false);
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
