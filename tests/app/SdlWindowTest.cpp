#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/SdlWindow.h"

namespace {

// The window as it comes up under SDL's offscreen driver, with the events of opening it drained.
class SdlWindowTest : public ::testing::Test {
protected:
    // Has to run before any fixture object exists, because window_ is constructed with the
    // fixture, ahead of SetUp. The final 0 keeps a driver already chosen in the environment.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }
    void SetUp() override { window_.Poll(); }

    platform::SdlWindow window_;
};

// A `which` of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks the mouse events SDL
// derives from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window from its top left, not as pixels. A
// `touch` of SDL_MOUSE_TOUCHID marks a touch that SDL derived from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// A failed ASSERT leaves this helper only; the calling test carries on, with the failure recorded.
// Each event is copied because SDL_PushEvent takes a pointer to a non-const event.
void Push(const std::vector<SDL_Event>& events) {
    for (SDL_Event event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST_F(SdlWindowTest, OpensPortraitWindowThatARenderDeviceDrawsOn) {
    ASSERT_NE(window_.renderer(), nullptr);
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(window_.renderer(), &info), 0);
    EXPECT_STREQ(info.name, "software");  // offscreen: always the software path
    const auto drawable = window_.drawableSize();
    // The expected pointer positions further down are worked out from this 540x960 size.
    EXPECT_EQ(drawable.width, 540);
    EXPECT_EQ(drawable.height, 960);

    platform::SdlRenderDevice device(window_.renderer());
    EXPECT_EQ(device.width(), drawable.width);
    EXPECT_EQ(device.height(), drawable.height);
    // SDL keeps its last error until it is cleared, so an old one from opening the window would
    // fail the check after the frame.
    SDL_ClearError();
    device.BeginFrame({1.0f, 0.5f, 0.0f, 1.0f});
    // A draw with no vertices and no indices must go through without raising an SDL error.
    device.DrawGeometry(engine::kNoTexture, {}, {});
    device.EndFrame();
    EXPECT_STREQ(SDL_GetError(), "");

    const auto frame = window_.Poll();
    EXPECT_FALSE(frame.quitRequested);
    EXPECT_TRUE(frame.focusChanges.empty());
}

// A window the player resizes: the device draws at the new size from the next frame, and the
// pointer is read in the new size's pixels, so the game can lay itself out again live.
TEST_F(SdlWindowTest, AResizedWindowDrawsAndPointsAtItsNewSize) {
    SDL_Window* window = SDL_RenderGetWindow(window_.renderer());
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1600, 900);
    window_.Poll();
    platform::SdlRenderDevice device(window_.renderer());
    EXPECT_EQ(device.width(), 1600);
    EXPECT_EQ(device.height(), 900);
    Push({MouseButton(SDL_MOUSEBUTTONDOWN, 1500, 100)});
    const auto frame = window_.Poll();
    EXPECT_NEAR(frame.pointer.position.x, 1500.0f, 1.0f);  // the middle of the pixel
    EXPECT_NEAR(frame.pointer.position.y, 800.0f, 1.0f);   // y up
}

// The pointer each Poll hands out after the step's events were queued.
struct PointerStep {
    // May be empty: the poll then reports no edge and repeats the last position.
    std::vector<SDL_Event> events;
    // A mouse at pixel (10, 0) is expected at (10.5, 959.5): half a pixel is added to x, and y is
    // 960 - 0 - 0.5. A finger at (0.5, 0.25) is expected at (270, 720), from 0.5 * 540 and 960 -
    // 0.25 * 960, with no half pixel.
    engine::Vec3 position;
    // Both edges can be true in one step: a click that starts and ends between two polls reports
    // down and up, with held already false.
    bool wentDown;
    bool wentUp;
    bool held;
};

struct PointerCase {
    std::string name;
    std::vector<PointerStep> steps;
};

// GoogleTest finds this by its name and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const PointerCase& testCase, std::ostream* out) { *out << testCase.name; }

class SdlWindowPointer : public SdlWindowTest, public ::testing::WithParamInterface<PointerCase> {};

// The steps of a case share one window, so each starts from the pointer the previous one left; a
// release only makes sense after its press.
TEST_P(SdlWindowPointer, HandsOutOnePressPerFrame) {
    int index = 0;
    for (const auto& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        Push(step.events);
        const auto pointer = window_.Poll().pointer;
        EXPECT_FLOAT_EQ(pointer.position.x, step.position.x);
        EXPECT_FLOAT_EQ(pointer.position.y, step.position.y);
        EXPECT_EQ(pointer.wentDown(), step.wentDown);
        EXPECT_EQ(pointer.wentUp(), step.wentUp);
        EXPECT_EQ(pointer.held, step.held);
    }
}

// Window coordinates name pixels from the top left; the pointer gives pixel centres from the
// bottom left of the 540x960 drawable. SDL sends its mouse copies of a touch before the touch.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdlWindowPointer,
    ::testing::Values(
        PointerCase{"PressHoldRelease",
                    {{{MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0)}, {10.5f, 959.5f}, true, false, true},
                     {{MouseMotion(100, 959)}, {100.5f, 0.5f}, false, false, true},
                     {{MouseButton(SDL_MOUSEBUTTONUP, 100, 959)}, {100.5f, 0.5f}, false, true, false},
                     {{}, {100.5f, 0.5f}, false, false, false}}},
        PointerCase{"QuickClickBetweenPollsKeepsBothEdges",
                    {{{MouseButton(SDL_MOUSEBUTTONDOWN, 20, 40), MouseButton(SDL_MOUSEBUTTONUP, 22, 40)},
                      {22.5f, 919.5f},
                      true,
                      true,
                      false}}},
        PointerCase{"OtherButtonsAreNotThePointer",
                    {{{MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)}, {0, 0}, false, false, false},
                     {{MouseButton(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT)}, {0, 0}, false, false, false}}},
        PointerCase{"TouchCountsOnceDespiteSdlsMouseCopies",
                    {{{MouseMotion(270, 240, SDL_TOUCH_MOUSEID),
                       MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                       Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)},
                      {270.0f, 720.0f},
                      true,
                      false,
                      true},
                     {{MouseMotion(135, 480, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f)},
                      {135.0f, 480.0f},
                      false,
                      false,
                      true},
                     {{MouseButton(SDL_MOUSEBUTTONUP, 135, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                       Finger(SDL_FINGERUP, 7, 0.25f, 0.5f)},
                      {135.0f, 480.0f},
                      false,
                      true,
                      false}}},
        PointerCase{"SecondFingerIsIgnoredWhileTheFirstHolds",
                    {{{Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f)},
                      {270.0f, 480.0f},
                      true,
                      false,
                      true},
                     {{Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f), Finger(SDL_FINGERUP, 2, 0.2f, 0.2f)},
                      {270.0f, 480.0f},
                      false,
                      false,
                      true},
                     {{Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)}, {270.0f, 480.0f}, false, true, false}}},
        PointerCase{"MouseIsIgnoredWhileAFingerHolds",
                    {{{Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0),
                       MouseMotion(1, 1)},
                      {270.0f, 480.0f},
                      true,
                      false,
                      true},
                     {{MouseButton(SDL_MOUSEBUTTONUP, 0, 0)}, {270.0f, 480.0f}, false, false, true}}},
        PointerCase{"TouchesSdlMakesFromTheMouseAreIgnored",
                    {{{MouseButton(SDL_MOUSEBUTTONDOWN, 0, 959),
                       Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
                      {0.5f, 0.5f},
                      true,
                      false,
                      true},
                     {{Finger(SDL_FINGERUP, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)}, {0.5f, 0.5f}, false, false, true}}}),
    [](const auto& param) { return param.param.name; });

// The two edge flags alone would look the same as for a quick click, so the order is read from the
// list of changes. The old line ends at 0.25 * 540 = 135 and the new one begins at 0.75 * 540 =
// 405, and the pointer stays held because the press came last.
TEST_F(SdlWindowTest, KeepsAReleaseAndTheNextPressInTheirOrder) {
    using Kind = engine::PointerChange::Kind;
    Push({Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f)});
    window_.Poll();
    // A quick re-tap: the first finger lifts and the next one lands before the frame is read.
    Push({Finger(SDL_FINGERUP, 1, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.75f, 0.5f)});
    const auto pointer = window_.Poll().pointer;
    // Stops here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(pointer.changes.size(), 2u);
    EXPECT_EQ(pointer.changes[0].kind, Kind::Up);
    EXPECT_FLOAT_EQ(pointer.changes[0].position.x, 135.0f);
    EXPECT_EQ(pointer.changes[1].kind, Kind::Down);
    EXPECT_FLOAT_EQ(pointer.changes[1].position.x, 405.0f);
    EXPECT_TRUE(pointer.held);
}

// Window focus and the app's move to the background or foreground feed one state, and only a
// change of it is reported. Of the five events the second and the fourth repeat the state already
// reached, which leaves lost, gained, lost.
TEST_F(SdlWindowTest, ReportsFocusChangesInOrderOnce) {
    Push({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Plain(SDL_APP_WILLENTERBACKGROUND),
          Plain(SDL_APP_DIDENTERFOREGROUND), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
          WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(window_.Poll().focusChanges, (std::vector<bool>{false, true, false}));
    // The last state was unfocused, carried over from the previous poll, so this counts as a
    // change.
    Push({Plain(SDL_APP_DIDENTERFOREGROUND)});
    EXPECT_EQ(window_.Poll().focusChanges, (std::vector<bool>{true}));
}

// Going to the background may swallow the finger's own release, so the window has to make one
// itself. Without it the pointer would stay held by finger 4, and other fingers are ignored while
// one holds.
TEST_F(SdlWindowTest, LosingFocusReleasesAHeldPointer) {
    Push({Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f)});
    ASSERT_TRUE(window_.Poll().pointer.held);
    Push({Plain(SDL_APP_WILLENTERBACKGROUND)});
    const auto released = window_.Poll().pointer;
    EXPECT_TRUE(released.wentUp());
    EXPECT_FALSE(released.held);
    // The finger's release never came; a new touch must still be taken.
    Push({Plain(SDL_APP_DIDENTERFOREGROUND), Finger(SDL_FINGERDOWN, 5, 0.0f, 1.0f)});
    const auto pressed = window_.Poll().pointer;
    EXPECT_TRUE(pressed.wentDown());
    // A finger at 1.0 is on the window's bottom edge, which is 0 when counted from the bottom.
    EXPECT_FLOAT_EQ(pressed.position.y, 0.0f);
}

// A request is handed out by one poll only, so the second poll shows it gone and the next event
// starts from a clear state.
TEST_F(SdlWindowTest, ClosingTheWindowOrQuittingAsksToQuit) {
    for (const SDL_Event& event : {WindowEvent(SDL_WINDOWEVENT_CLOSE), Plain(SDL_QUIT)}) {
        Push({event});
        EXPECT_TRUE(window_.Poll().quitRequested);
        EXPECT_FALSE(window_.Poll().quitRequested);
    }
}


// The variables set while the video starts (no compose table, no session bus launched) are the
// user's again once the window is open: the browser and other programs the game opens inherit
// them. A variable the user set is never touched.
TEST(SdlWindowStart, LeavesTheUsersEnvironmentAsItWas) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (const char* name : {"XCOMPOSEFILE", "DBUS_SESSION_BUS_ADDRESS"}) {
        const char* kept = std::getenv(name);
        const std::optional<std::string> before = kept ? std::optional<std::string>(kept) : std::nullopt;
        for (const std::optional<std::string>& users : {std::optional<std::string>(), std::optional<std::string>("mine")}) {
            if (users) {
                setenv(name, users->c_str(), 1);
            } else {
                unsetenv(name);
            }
            { const platform::SdlWindow window; }
            const char* after = std::getenv(name);
            EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, users) << name;
        }
        if (before) {
            setenv(name, before->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
}

}  // namespace
