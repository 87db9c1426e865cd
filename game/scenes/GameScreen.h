#pragma once

namespace engine {
class Runtime;
}

namespace game {

// The screen shape the game lays itself out for: portrait phones of any height, and at most as
// wide as 3:4. A wider screen (a desktop window, a tablet on its side) shows the whole game, world
// and interface, in a column of that shape at the screen's full height, with plain bands beside it.
class GameScreen {
public:
    static constexpr float kWidestAspect = 3.0f / 4.0f;

    static void Shape(engine::Runtime& runtime);
};

}  // namespace game
