#include "engine/ui/Canvas.h"

#include <algorithm>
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

Rect Canvas::screenArea() const { return runtime().renderer().column().Within(screenWidth(), screenHeight()); }

float Canvas::scaleFactor() const {
    const Rect area = screenArea();
    return ScaleFactorFor(area.width, area.height);
}

float Canvas::ScaleFactorFor(float widthPx, float heightPx) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || widthPx <= 0.0f || heightPx <= 0.0f) return 1.0f;
    const float byWidth = std::log2(widthPx / referenceResolution.x);
    const float byHeight = std::log2(heightPx / referenceResolution.y);
    if (screenMatch == ScreenMatch::Expand) return std::exp2(std::min(byWidth, byHeight));
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

Rect Canvas::rect() const {
    const Rect area = screenArea();
    const float scale = ScaleFactorFor(area.width, area.height);
    return {0.0f, 0.0f, area.width / scale, area.height / scale};
}

Vec2 Canvas::ScreenToCanvas(const Vec2& screenPx) const {
    const Rect area = screenArea();
    const float scale = ScaleFactorFor(area.width, area.height);
    return {(screenPx.x - area.x) / scale, (screenPx.y - area.y) / scale};
}

Rect Canvas::CanvasToScreen(const Rect& canvasRect) const {
    const Rect area = screenArea();
    const Rect scaled = canvasRect.Scaled(ScaleFactorFor(area.width, area.height));
    return {scaled.x + area.x, scaled.y + area.y, scaled.width, scaled.height};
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
    const Rect column = runtime().renderer().column().Within(context.device().width(), context.device().height());
    const float scale = ScaleFactorFor(column.width, column.height);
    const Rect area{0.0f, 0.0f, column.width / scale, column.height / scale};
    auto paint = [&](Graphic& graphic, const RectTransform::Placement& placement, const Inherited& inherited) {
        if (inherited.alpha <= 0.0f) return;
        const Rect scaled = placement.InCanvas().Scaled(scale);
        graphic.Paint(context, {scaled.x + column.x, scaled.y + column.y, scaled.width, scaled.height},
                      scale * placement.scale.y, inherited.alpha);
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
