#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {

class Canvas;
class Graphic;
class Runtime;
class Selectable;

// Hands one runtime's pointer to its UI, once per frame, from the first enabled canvas to update.
//
// A press goes to the topmost raycast target under the pointer (canvases by sorting order, then
// enabling order; within a canvas, later drawn is on top) and from there to the nearest enabled
// Selectable on it or above it; if that one is not interactable, or there is none, the press
// ends there and nothing below it sees it. While the pointer is held the pressed selectable is
// dragged; on release it learns whether the pointer came up over it again (topmost, as for the
// press) — a press and a release over the same element is a click. The presses and releases
// of one frame are handled in the order they happened.
//
// There is one router per runtime that has an enabled canvas; it goes away with the last one.
// A click that swaps one menu for another does not reach the new menu in the same frame: a
// canvas enabled during the updates gets its first Update in the next frame.
class PointerRouter {
public:
    static PointerRouter* Find(const Runtime& runtime);
    static void Register(Canvas& canvas);
    static void Unregister(Canvas& canvas);
    static void Route(Runtime& runtime);

    // Topmost over every enabled canvas; nullptr over no UI.
    Graphic* TopmostAt(const Vec2& screenPx) const;
    Selectable* SelectableAt(const Vec2& screenPx) const;
    bool pressing() const { return static_cast<bool>(pressed_); }
    // Enabled canvases in the order they draw.
    std::vector<Canvas*> CanvasesInDrawOrder() const;

    explicit PointerRouter(Runtime& runtime) : runtime_(runtime) {}

private:
    void RouteFrame();
    void Press(const Vec2& screenPx);
    void Release(const Vec2& screenPx, bool mayClick);

    Runtime& runtime_;
    std::vector<Canvas*> canvases_;  // in enabling order
    Ref<Selectable> pressed_;
    long long routedFrame_ = -1;
    bool routing_ = false;
};

}  // namespace engine
