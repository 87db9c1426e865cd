#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

// Where the interface's pieces are on the screen, for tools that check a layout from outside:
// every button, switch and slider that is active in the hierarchy and not fully transparent,
// by its path of names from its scene root ("Game/GameCanvas/InGameOverlay/ShopButton"), in
// depth-first order; and every active object of a list of windows, by its name. Rectangles are in
// screen pixels with y down, as screenshots and browsers count them.
class ScreenRects {
public:
    struct Entry {
        std::string key;
        engine::Rect rect;  // y down
        const engine::GameObject* object = nullptr;
    };

    static std::vector<Entry> Controls(const engine::World& world);
    static std::vector<Entry> Windows(const engine::World& world, const std::vector<std::string>& names);
    // A rectangle of the engine's screen (y up) in a screen `heightPx` tall, y down.
    static engine::Rect YDown(const engine::Rect& rect, int heightPx);
};

}  // namespace app
