#include "engine/ui/Graphic.h"

#include "engine/render/DrawContext.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Selectable.h"

namespace engine {

Color Graphic::stateTint() const { return stateSource_ != nullptr ? stateSource_->StateTint() : Color::White(); }

Color Graphic::PaintColor(float alpha) const {
    Color tinted = color * stateTint();
    tinted.a *= alpha;
    return tinted;
}

void Graphic::SubmitRect(DrawContext& context, TextureId texture, const Rect& r, const Color& tint) {
    Mesh quad;
    quad.AddVertex({r.x, r.y}, tint, {0, 1});
    quad.AddVertex({r.xMax(), r.y}, tint, {1, 1});
    quad.AddVertex({r.xMax(), r.yMax()}, tint, {1, 0});
    quad.AddVertex({r.x, r.yMax()}, tint, {0, 0});
    quad.AddTriangle(0, 1, 2);
    quad.AddTriangle(0, 2, 3);
    context.Submit(texture, quad);
}

}  // namespace engine
