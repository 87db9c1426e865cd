#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vec3.h"
#include "engine/render/Drawable.h"
#include "engine/math/Rect.h"

namespace engine {

class Graphic;
class Runtime;

// The root of a screen-space UI: the objects below it with RectTransforms and Graphics are laid
// out in canvas units and drawn over the world, as one renderer overlay while it is enabled.
//
// A canvas lays out in the renderer's screen column (the whole screen unless the screen is wider
// than the column allows; see ScreenColumn), and its units follow the reference resolution.
// With ScreenMatch::WidthOrHeight the canvas scales by column / reference, matched on the width
// (matchWidthOrHeight 0), on the height (1) or in between, blended in log space so that 0.5 on
// a screen twice as wide and equally tall scales by sqrt(2). With ScreenMatch::Expand it takes
// the smaller of the two ratios: the reference fits whole in the column and the canvas grows
// along the other side, so a layout made within the reference shows whole on every shape. The
// canvas rectangle is the whole column in those units, so on a taller phone the canvas is
// taller than the reference and stretched elements grow with it.
//
// Drawing and hit testing walk the tree depth first (parents before their children, components
// in order), over active objects and enabled graphics; what is drawn later is on top. Canvases
// draw in sortingOrder, ties in the order they were enabled. A canvas below another one is its
// own root: the outer canvas leaves its subtree out.
//
// Each frame the first enabled canvas to update routes the runtime's pointer to the UI (see
// PointerRouter), on the pointer alone, so menus work while the time scale is 0.
class Canvas : public Behaviour, public Drawable {
public:
    enum class ScreenMatch { WidthOrHeight, Expand };

    Vec2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatch screenMatch = ScreenMatch::WidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // The screen the canvas lays out for: the runtime's render device when there is one, else
    // this size (a portrait phone until set), for headless runs.
    void SetScreenSize(int widthPx, int heightPx);
    int screenWidth() const;
    int screenHeight() const;
    // The screen column the canvas lays out in, in pixels.
    Rect screenArea() const;

    // Screen pixels per canvas unit, at the current screen or in a given column.
    float scaleFactor() const;
    float ScaleFactorFor(float widthPx, float heightPx) const;
    // The whole column in canvas units, origin at its bottom left.
    Rect rect() const;
    Vec2 ScreenToCanvas(const Vec2& screenPx) const;
    Rect CanvasToScreen(const Rect& canvasRect) const;

    // The topmost raycast target of this canvas under a screen point, or nullptr.
    Graphic* Raycast(const Vec2& screenPx) const;
    // True while the pointer is over a raycast target of any enabled canvas, or while a press
    // that began on the UI is held: the game's own pointer handling should leave it alone.
    static bool IsPointerOverUI(const Runtime& runtime);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int drawOrder() const override { return sortingOrder; }
    float drawDepth() const override { return 0.0f; }
    void Draw(DrawContext& context) const override;

private:
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
};

}  // namespace engine
