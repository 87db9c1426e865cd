#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Rect.h"

namespace engine {

class DrawContext;

// Something a Canvas draws over the rectangle of its object (its RectTransform's, or its
// parent's when it has none), in the canvas's tree order. raycastTarget makes it catch the
// pointer: it can be pressed, and it hides what lies below it from the pointer.
class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Set by a Selectable that uses this graphic to show its state (pressed, not interactable);
    // multiplies color.
    const Color& stateTint() const { return stateTint_; }
    void SetStateTint(const Color& tint) { stateTint_ = tint; }

    // screenRect is in pixels; pixelsPerUnit turns this element's canvas units into pixels
    // (canvas scale times the scale of the element and its parents); alpha is the product of the
    // canvas groups above. Must not change state, like every Drawable's Draw.
    virtual void Paint(DrawContext& context, const Rect& screenRect, float pixelsPerUnit, float alpha) const = 0;

protected:
    Color PaintColor(float alpha) const;
    // A quad over a screen rectangle; the texture's top edge along the rectangle's top.
    static void SubmitRect(DrawContext& context, TextureId texture, const Rect& screenRect, const Color& tint);

private:
    Color stateTint_ = Color::White();
};

}  // namespace engine
