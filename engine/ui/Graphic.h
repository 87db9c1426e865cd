#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/RenderDevice.h"
#include "engine/math/Rect.h"

namespace engine {

class DrawContext;
class Selectable;

// Something a Canvas draws over the rectangle of its object (its RectTransform's, or its
// parent's when it has none), in the canvas's tree order. raycastTarget makes it catch the
// pointer: it can be pressed, and it hides what lies below it from the pointer.
class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The state (pressed, not interactable) of the Selectable that shows it on this graphic, as a
    // tint that multiplies color; white when none does. Worked out when asked (when painted), so
    // no control pays for its look in frames that draw nothing.
    Color stateTint() const;
    void SetStateSource(const Selectable* source);
    const Selectable* stateSource() const { return stateSource_.Get(); }

    // screenRect is in pixels; pixelsPerUnit turns this element's canvas units into pixels
    // (canvas scale times the scale of the element and its parents); alpha is the product of the
    // canvas groups above. Must not change state, like every Drawable's Draw.
    virtual void Paint(DrawContext& context, const Rect& screenRect, float pixelsPerUnit, float alpha) const = 0;

protected:
    Color PaintColor(float alpha) const;
    // A quad over a screen rectangle; the texture's top edge along the rectangle's top.
    static void SubmitRect(DrawContext& context, TextureId texture, const Rect& screenRect, const Color& tint);

private:
    // Weak: a control that goes without telling leaves the plain look, never a dangling pointer.
    Ref<const Selectable> stateSource_;
};

}  // namespace engine
