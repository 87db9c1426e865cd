/*
 * Checks which key presses a poll hands out after raw SDL events were queued, and where status
 * text is broken to fit a width. The key test needs an SDL video driver; the wrapping test is
 * plain text in and out.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/StatusLine.h"
#include "platform/sdl/SdlWindow.h"

namespace {

SDL_Event KeyDown(SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
}

TEST(SdlWindowKeys, EachPressOfALetterDigitOrEscapeCountsOnceInOrder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::SdlWindow window;
    // Drains the events of opening the window, so that the next poll holds just the keys pushed
    // below.
    window.Poll();
    EXPECT_TRUE(platform::SdlWindow::headless());
    // The second n is an auto-repeat and is dropped, as are F1 and space: seven events give four
    // keys.
    for (SDL_Event event : {KeyDown(SDLK_n), KeyDown(SDLK_n, 1), KeyDown(SDLK_F1), KeyDown(SDLK_r), KeyDown(SDLK_7),
                            KeyDown(SDLK_SPACE), KeyDown(SDLK_ESCAPE)}) {
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    const std::vector<engine::Key> expected{engine::KeyFor('n'), engine::KeyFor('r'), engine::KeyFor('7'), engine::Key::Escape};
    EXPECT_EQ(window.Poll().keysPressed, expected);
    EXPECT_TRUE(window.Poll().keysPressed.empty());
}

TEST(StatusLineWrapping, BreaksAtSpacesAndAfterSlashesAndCutsOnlyWhatCannotBreak) {
    EXPECT_EQ(app::StatusLine::Wrapped("Level complete!", 20), "Level complete!");
    EXPECT_EQ(app::StatusLine::Wrapped("one two three four", 9), "one two\nthree\nfour");
    // "/tmp/levels/" takes 12 characters, and the 9 of "003.json:" would pass 14.
    EXPECT_EQ(app::StatusLine::Wrapped("/tmp/levels/003.json: /units/2", 14), "/tmp/levels/\n003.json:\n/units/2");
    EXPECT_EQ(app::StatusLine::Wrapped("abcdefghij", 4), "abcd\nefgh\nij");
    // "é" is two bytes: a cut between them would print garbage.
    EXPECT_EQ(app::StatusLine::Wrapped("abc\xC3\xA9" "def", 4), "abc\n\xC3\xA9" "de\nf");
    EXPECT_EQ(app::StatusLine::Wrapped("", 4), "");
}

}  // namespace
