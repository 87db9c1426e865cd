/*
 * Works out the colour a graphic is painted with and submits its quads. PaintColor multiplies the
 * graphic's own colour by the tint of the Selectable set through SetStateSource and by the
 * caller's alpha; a subclass's Paint hands the result to SubmitRect.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/DrawContext.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Selectable.h"

namespace engine {

Color Graphic::stateTint() const {
    const Selectable* source = stateSource_.Get();
    return source != nullptr ? source->StateTint() : Color::White();
}

void Graphic::SetStateSource(const Selectable* source) { stateSource_ = Ref<const Selectable>(source); }

Color Graphic::PaintColor(float alpha) const {
    Color tinted = color * stateTint();
    tinted.a *= alpha;
    return tinted;
}

void Graphic::SubmitRect(DrawContext& context, TextureId texture, const Rect& r, const Color& tint) {
    Mesh quad;
    // Screen y grows upwards while v grows downwards, so the bottom corners take v = 1.
    quad.AddVertex({r.x, r.y}, tint, {0, 1});
    quad.AddVertex({r.xMax(), r.y}, tint, {1, 1});
    quad.AddVertex({r.xMax(), r.yMax()}, tint, {1, 0});
    quad.AddVertex({r.x, r.yMax()}, tint, {0, 0});
    quad.AddTriangle(0, 1, 2);
    quad.AddTriangle(0, 2, 3);
    context.Submit(texture, quad);
}

}  // namespace engine
