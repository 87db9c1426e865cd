#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const {
    const Vec3& position = transform().localPosition();
    return {position.x, position.y};
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    transform().SetLocalPosition({position.x, position.y, transform().localPosition().z});
}

Vec2 RectTransform::localScale() const {
    const Vec3& scale = transform().localScale();
    return {scale.x, scale.y};
}

void RectTransform::SetLocalScale(const Vec2& scale) {
    transform().SetLocalScale({scale.x, scale.y, transform().localScale().z});
}

void RectTransform::FillParent(float inset) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    // sizeDelta adds to the full parent size here: an inset of 10 gives -20, so a parent 300 wide
    // leaves 280, centred by the middle pivot.
    sizeDelta = {-2.0f * inset, -2.0f * inset};
    SetAnchoredPosition({});
}

void RectTransform::PlaceAt(const Vec2& anchor, const Vec2& size, const Vec2& position) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = anchor;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

Rect RectTransform::Placement::InCanvas() const {
    return {local.x * scale.x + offset.x, local.y * scale.y + offset.y, local.width * scale.x, local.height * scale.y};
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    const Rect& area = parent.local;
    const float minX = area.x + anchorMin.x * area.width;
    const float minY = area.y + anchorMin.y * area.height;
    const float maxX = area.x + anchorMax.x * area.width;
    const float maxY = area.y + anchorMax.y * area.height;
    const Vec2 position = anchoredPosition();
    const float width = maxX - minX + sizeDelta.x;
    const float height = maxY - minY + sizeDelta.y;
    // Parent from 0 to 200, anchors 0.5 and 1, pivot 0, sizeDelta 20, position 5: the span is 100
    // to 200, the width 120, and both the pivot and the left edge land at 105.
    const float pivotX = minX + (maxX - minX) * pivot.x + position.x;
    const float pivotY = minY + (maxY - minY) * pivot.y + position.y;

    Placement placed;
    placed.local = {pivotX - pivot.x * width, pivotY - pivot.y * height, width, height};
    // Scaling about the pivot, then the parent's map: p -> parent(pivot + s (p - pivot)).
    const Vec2 s = localScale();
    placed.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    // With pivotX 100, a scale of 0.5 and an unscaled parent the offset is 50, so x = 100 maps to
    // 100 * 0.5 + 50 = 100: the pivot stays where it was.
    placed.offset = {parent.scale.x * pivotX * (1.0f - s.x) + parent.offset.x,
                     parent.scale.y * pivotY * (1.0f - s.y) + parent.offset.y};
    return placed;
}

RectTransform::Placement RectTransform::PlacementOf(const GameObject& object) {
    // A canvas ends the recursion, even when it has parents, and a RectTransform on the same
    // object is not applied.
    if (const Canvas* own = object.GetComponent<Canvas>()) return Placement::Root(own->rect());
    const GameObject* parent = object.parent();
    const Placement above = parent != nullptr ? PlacementOf(*parent) : Placement::Root({});
    const RectTransform* rectTransform = object.GetComponent<RectTransform>();
    // An object without a RectTransform hands its parent's placement on unchanged, so its own
    // position and scale don't affect the elements below it.
    return rectTransform != nullptr ? rectTransform->PlaceIn(above) : above;
}

std::optional<Rect> RectTransform::ScreenRectOf(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (const Canvas* root = at->GetComponent<Canvas>()) return root->CanvasToScreen(PlacementOf(object).InCanvas());
    }
    return std::nullopt;
}

Rect RectTransform::rect() const { return PlacementOf(gameObject()).InCanvas(); }

Rect RectTransform::screenRect() const {
    const Canvas* root = canvas();
    return root != nullptr ? root->CanvasToScreen(rect()) : rect();
}

Canvas* RectTransform::canvas() const {
    for (const GameObject* object = &gameObject(); object != nullptr; object = object->parent()) {
        if (Canvas* found = object->GetComponent<Canvas>()) return found;
    }
    return nullptr;
}

}  // namespace engine
