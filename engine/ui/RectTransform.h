#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vec3.h"
#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class GameObject;

// The rectangle of a UI element, laid out inside its parent's rectangle (the nearest parent
// with a RectTransform, or the whole canvas).
//
// Anchors are fractions of the parent rectangle: equal anchors pin the element to one point
// of it, apart anchors stretch it with the parent. The element's size is the anchors' span plus
// sizeDelta; its pivot (a fraction of its own size) sits at the anchor point (the pivot's
// blend of the two anchor corners) plus anchoredPosition. Scale shrinks or grows the element
// and everything below it about the pivot.
//
// anchoredPosition and scale are the game object's Transform local position and local scale
// (x and y; z and rotation are ignored), so the tween module's local move and scale tweens
// animate UI elements in canvas units.
class RectTransform : public Behaviour {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);
    Vec2 localScale() const;
    void SetLocalScale(const Vec2& scale);

    // Stretches over the parent, each edge `inset` units inside it.
    void FillParent(float inset = 0.0f);
    // Pins to one point of the parent (anchors and pivot both there, e.g. {0.5, 1} hangs it
    // from the middle of the top edge), `position` away from it.
    void PlaceAt(const Vec2& anchor, const Vec2& size, const Vec2& position = {});

    // In canvas units, scale included. Outside any canvas the parent is an empty rectangle at
    // the origin.
    Rect rect() const;
    // In screen pixels at the canvas's current screen size (its column's place included).
    Rect screenRect() const;
    Canvas* canvas() const;

    // How an element sits in the canvas: its rectangle before its own scale, in the frame its
    // parent lays it out in, and the map from its own frame to canvas units (p * scale + offset).
    struct Placement {
        Rect local;
        Vec2 scale{1.0f, 1.0f};
        Vec2 offset{0.0f, 0.0f};
        Rect InCanvas() const;
        static Placement Root(const Rect& canvasRect) { return {canvasRect, {1.0f, 1.0f}, {0.0f, 0.0f}}; }
    };
    Placement PlaceIn(const Placement& parent) const;
    // Of any object, at the canvas's current screen size: its RectTransform's placement, or its
    // parent's when it has none.
    static Placement PlacementOf(const GameObject& object);
    // Of any object below a canvas (or a canvas itself), in screen pixels at the canvas's current
    // screen size; nothing for an object outside every canvas.
    static std::optional<Rect> ScreenRectOf(const GameObject& object);
};

}  // namespace engine
