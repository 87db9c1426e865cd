/*
 * Drives a switch and a slider with simulated pointer input and checks their state, their change
 * notifications and where their parts are drawn. Each fixture builds its control from images and
 * rects on top of the shared UI scene and subscribes a vector that collects every reported value.
 * Tests then tap, press, move and release at screen positions, or call the setters, and compare
 * the control with that vector. Expected coordinates follow from the sizes and centres given in
 * the fixtures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using engine::Vec2;

// A 200 x 100 switch centred at (540, 960) with a 100 x 100 knob.
class SwitchControl : public ui_test::UiScene {
protected:
    SwitchControl() : toggle(Build()) {}

    // Runs from the constructor's initialiser list to bind the reference member, so it may use
    // only the base scene and members declared before that reference.
    engine::Switch& Build() {
        engine::GameObject& object = Element(root(), "Sound", {540, 960}, {200, 100}).gameObject();
        object.AddComponent<engine::Image>(engine::Color{0.5f, 0.5f, 0.5f, 1});
        auto& made = object.AddComponent<engine::Switch>();
        engine::GameObject& fill = object.CreateChild("Fill");
        auto& fillRect = fill.AddComponent<engine::RectTransform>();
        fillRect.FillParent();
        made.onGraphic = &fill.AddComponent<engine::Image>(engine::Color{0.1f, 0.8f, 0.3f, 1});
        auto& knob = Element(object, "Knob", {0, 50}, {100, 100});
        // Anchors and pivot go to mid-height first, so that the zero anchored position set next
        // centres the knob vertically.
        knob.anchorMin.y = knob.anchorMax.y = knob.pivot.y = 0.5f;
        knob.SetAnchoredPosition({});
        knob.gameObject().AddComponent<engine::Image>();
        made.knob = &knob;
        made.onValueChanged.Add(&changes, [this](bool on) { changes.push_back(on); });
        return made;
    }
    // The switch spans x 440 to 640 and the knob is 100 wide, so its centre rests at 490 when off
    // and 590 when on.
    float KnobCenterX() const { return toggle.knob->rect().center().x; }

    std::vector<bool> changes;  // before the switch, which is built to report here
    engine::Switch& toggle;
};

TEST_F(SwitchControl, FlipsOnEachClickAndReportsTheNewState) {
    Tap(540, 960);
    EXPECT_TRUE(toggle.isOn());
    Press(500, 950);
    EXPECT_TRUE(toggle.isOn());  // only the release flips it
    Release(500, 950);
    Tap(900, 960);  // beside it: nothing
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// Only the third of the four calls reports: the first and last are silent by design, and the
// second sets the state the switch already has.
TEST_F(SwitchControl, SettersNotifyOnlyOnAChangeAndNeverWithoutNotify) {
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.isOn());
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<bool>{false}));
}

TEST_F(SwitchControl, KnobSlidesOnUnscaledTimeAndTheFillShowsOnlyWhenOn) {
    Frames();
    EXPECT_NEAR(KnobCenterX(), 490, 0.01f);  // resting at the left end
    EXPECT_FALSE(toggle.onGraphic->enabled());
    runtime.time().timeScale = 0.0f;
    Tap(540, 960);
    EXPECT_TRUE(toggle.onGraphic->enabled());
    // The fill has switched at once, while the knob is still on its way even though game time
    // stands still.
    const float partway = KnobCenterX();
    EXPECT_GT(partway, 490);
    EXPECT_LT(partway, 590);
    Frames(10);
    EXPECT_NEAR(KnobCenterX(), 590, 0.01f);

    toggle.SetIsOnWithoutNotify(false);  // a saved setting shows at once
    EXPECT_NEAR(KnobCenterX(), 490, 0.01f);
    EXPECT_FALSE(toggle.onGraphic->enabled());
}

TEST_F(SwitchControl, KnobInsetKeepsItInsideBothEnds) {
    toggle.knobInset = 10;
    // The switch is already off, so this call has to place the knob for the new inset although the
    // state does not change. Its left edge goes to 440 + 10.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_NEAR(toggle.knob->rect().x, 450, 0.01f);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_NEAR(toggle.knob->rect().xMax(), 630, 0.01f);
}

// A slider 0..10 whose track runs x 240..840 at y 960, with a 60 x 60 handle and a fill.
class SliderControl : public ui_test::UiScene {
protected:
    SliderControl() {
        engine::GameObject& track = Element(root(), "Volume", {540, 960}, {600, 40}).gameObject();
        track.AddComponent<engine::Image>(engine::Color{0.8f, 0.8f, 0.8f, 1});
        slider = &track.AddComponent<engine::Slider>();
        // Ten units over a 600 px track make 60 px per unit, the scale behind the positions in the
        // tests below.
        slider->maxValue = 10;
        auto& fill = track.CreateChild("Fill").AddComponent<engine::RectTransform>();
        fill.FillParent();
        fill.gameObject().AddComponent<engine::Image>(engine::Color{0.2f, 0.5f, 1, 1});
        auto& handle = track.CreateChild("Handle").AddComponent<engine::RectTransform>();
        handle.anchorMin = {0, 0.5f};
        handle.anchorMax = {0, 0.5f};
        handle.sizeDelta = {60, 60};
        handle.gameObject().AddComponent<engine::Image>();
        slider->fillRect = &fill;
        slider->handleRect = &handle;
        // Subscribed last, so nothing done while building the slider ends up in the list.
        slider->onValueChanged.Add(&values, [this](float v) { values.push_back(v); });
    }
    float HandleCenterX() const { return slider->handleRect->rect().center().x; }

    engine::Slider* slider = nullptr;
    std::vector<float> values;
};

// Setting 4 again reports nothing, 25 is clamped to 10 and -3 to 0, and both of those report the
// clamped value. The silent 12 is clamped as well.
TEST_F(SliderControl, ValueIsClampedAndNotifiedOnlyWhenItChanges) {
    slider->SetValueWithoutNotify(4);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_TRUE(values.empty());
    slider->SetValue(4);
    slider->SetValue(25);
    slider->SetValue(-3);
    slider->SetValueWithoutNotify(12);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(values, (std::vector<float>{10, 0}));
}

TEST_F(SliderControl, FillAndHandleFollowTheValue) {
    slider->SetValueWithoutNotify(2.5f);
    // 2.5 of 10 is a quarter of the track, 150 px from its left end. The fill ends at the same x.
    EXPECT_NEAR(HandleCenterX(), 240 + 150, 0.01f);
    const engine::Rect fill = slider->fillRect->rect();
    EXPECT_NEAR(fill.x, 240, 0.01f);
    EXPECT_NEAR(fill.xMax(), 390, 0.01f);
}

TEST_F(SliderControl, PressingTheTrackJumpsAndDraggingMapsPointerXToTheValue) {
    Press(390, 960);  // a quarter of the way
    EXPECT_NEAR(slider->value(), 2.5f, 1e-4f);
    MoveTo(690, 1200);  // off the track vertically: the drag still counts
    EXPECT_NEAR(slider->value(), 7.5f, 1e-4f);
    // Beyond either end of the track the value stays at the limit.
    MoveTo(2000, 960);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    MoveTo(0, 960);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    Release(0, 960);
    MoveTo(540, 960);  // no longer held
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // One report each for the press and the three moves. The release and the move after it add
    // none.
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[0], 2.5f, 1e-4f);
    EXPECT_NEAR(values[1], 7.5f, 1e-4f);
}

TEST_F(SliderControl, GrabbingTheHandleOffCentreDoesNotMakeItJump) {
    slider->SetValueWithoutNotify(5);  // handle centred at 540
    // Lands inside the handle but 20 px right of its centre. That offset is kept during the drag,
    // so a pointer at 620 puts the centre at 600, which is (600 - 240) / 60 = 6.
    Press(560, 980);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_TRUE(values.empty());
    MoveTo(620, 980);  // 60 px is one tenth of the track
    EXPECT_NEAR(slider->value(), 6, 1e-4f);
    EXPECT_NEAR(HandleCenterX(), 600, 0.01f);
}

TEST_F(SliderControl, WorksWhilePausedAndNotWhenNotInteractable) {
    runtime.time().timeScale = 0.0f;
    Tap(840, 960);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->interactable = false;
    // A tap here would set 0 if the slider still took input.
    Tap(240, 960);
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

}  // namespace
