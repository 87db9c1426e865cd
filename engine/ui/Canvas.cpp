/*
 * Lays out, draws and hit-tests a tree of UI objects. One recursive walk serves both drawing and
 * hit testing: it places each object in canvas units, gathers group settings on the way down and
 * hands each enabled graphic to a visitor. Draw paints what it is given, while Raycast remembers
 * the last match. Enabling a canvas adds it to the renderer's overlays and the pointer router, and
 * disabling it removes it from both.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// What canvas groups hand down the tree.
struct Inherited {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

// Visits the enabled graphics below `object` in drawing order.
template <class Visit>
void Walk(const GameObject& object, const RectTransform::Placement& above, Inherited inherited, bool isRoot,
          Visit& visit) {
    if (!isRoot && object.GetComponent<Canvas>() != nullptr) return;
    // The root's own RectTransform is ignored, because the caller already passes the whole screen
    // as its placement.
    const RectTransform* rectTransform = isRoot ? nullptr : object.GetComponent<RectTransform>();
    const RectTransform::Placement placement = rectTransform != nullptr ? rectTransform->PlaceIn(above) : above;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->isActiveAndEnabled()) continue;
        // `inherited` is a by-value copy, so a group affects this object and its descendants but
        // not its siblings. Groups of 0.5 inside 0.5 give 0.25.
        inherited.alpha *= group->alpha;
        inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled()) visit(*graphic, placement, inherited);
    }
    for (const Transform* child : object.transform().children()) {
        // An inactive child cuts off its whole subtree, whereas a disabled graphic is skipped
        // alone and its children are still walked.
        if (child->gameObject().activeSelf()) Walk(child->gameObject(), placement, inherited, false, visit);
    }
}

}  // namespace

void Canvas::SetScreenSize(int widthPx, int heightPx) {
    screenWidth_ = widthPx;
    screenHeight_ = heightPx;
}

int Canvas::screenWidth() const {
    const RenderDevice* device = runtime().renderer().device();
    return device != nullptr ? device->width() : screenWidth_;
}

int Canvas::screenHeight() const {
    const RenderDevice* device = runtime().renderer().device();
    return device != nullptr ? device->height() : screenHeight_;
}

float Canvas::ScaleFactorFor(int widthPx, int heightPx) const {
    // A scale of 1 keeps the logarithms below defined and the divisions by scale in the other
    // methods finite.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || widthPx <= 0 || heightPx <= 0) return 1.0f;
    const float byWidth = std::log2(static_cast<float>(widthPx) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(heightPx) / referenceResolution.y);
    // With a 1080x1920 reference, a 1080x2400 screen and a match of 0.5, the logs are 0 and about
    // 0.322, so the scale is about 1.118 and the canvas about 966 by 2147 units.
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

Rect Canvas::rect() const {
    const float scale = scaleFactor();
    return {0.0f, 0.0f, static_cast<float>(screenWidth()) / scale, static_cast<float>(screenHeight()) / scale};
}

Vec2 Canvas::ScreenToCanvas(const Vec2& screenPx) const {
    const float scale = scaleFactor();
    return {screenPx.x / scale, screenPx.y / scale};
}

Graphic* Canvas::Raycast(const Vec2& screenPx) const {
    const Vec2 point = ScreenToCanvas(screenPx);
    Graphic* hit = nullptr;
    auto test = [&](Graphic& graphic, const RectTransform::Placement& placement, const Inherited& inherited) {
        // Each match overwrites the one before; the walk follows drawing order, so the last is the
        // topmost. Alpha is not tested, so a fully faded graphic still takes hits unless a group
        // turns blocksRaycasts off.
        if (graphic.raycastTarget && inherited.blocksRaycasts && placement.InCanvas().Contains(point)) hit = &graphic;
    };
    Walk(gameObject(), RectTransform::Placement::Root(rect()), {}, true, test);
    return hit;
}

void Canvas::Draw(DrawContext& context) const {
    // The device's own size, not the live one: a screenshot may draw at another size.
    const int widthPx = context.device().width();
    const int heightPx = context.device().height();
    const float scale = ScaleFactorFor(widthPx, heightPx);
    const Rect area{0.0f, 0.0f, static_cast<float>(widthPx) / scale, static_cast<float>(heightPx) / scale};
    auto paint = [&](Graphic& graphic, const RectTransform::Placement& placement, const Inherited& inherited) {
        if (inherited.alpha <= 0.0f) return;
        // Layout is in canvas units but painting is in pixels, so both the rectangle and the
        // vertical scale are multiplied by the canvas scale.
        graphic.Paint(context, placement.InCanvas().Scaled(scale), scale * placement.scale.y, inherited.alpha);
    };
    Walk(gameObject(), RectTransform::Placement::Root(area), {}, true, paint);
}

bool Canvas::IsPointerOverUI(const Runtime& runtime) {
    const PointerRouter* router = PointerRouter::Find(runtime);
    if (router == nullptr) return false;
    const Vec3& pointer = runtime.pointer().position;
    // A held press counts even after the pointer has slid off the UI, so it is tested before the
    // hit test.
    return router->pressing() || router->TopmostAt({pointer.x, pointer.y}) != nullptr;
}

void Canvas::OnEnable() {
    runtime().renderer().AddOverlay(*this);
    PointerRouter::Register(*this);
}

void Canvas::OnDisable() {
    runtime().renderer().RemoveOverlay(*this);
    PointerRouter::Unregister(*this);
}

void Canvas::Update() { PointerRouter::Route(runtime()); }

}  // namespace engine
