#include "app/session/ScreenRects.h"

#include "app/session/NamedObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace app {

namespace {

// Where the pixels of an object's canvas end, for turning y up into y down.
int ScreenHeightOf(const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (const auto* canvas = at->GetComponent<engine::Canvas>()) return canvas->screenHeight();
    }
    return 0;
}

std::optional<engine::Rect> ScreenRectYDown(const engine::GameObject& object) {
    const auto rect = engine::RectTransform::ScreenRectOf(object);
    if (!rect) return std::nullopt;
    return ScreenRects::YDown(*rect, ScreenHeightOf(object));
}

void Visit(const engine::GameObject& object, const std::string& above, float alpha, std::vector<ScreenRects::Entry>& found) {
    if (!object.activeSelf()) return;
    const std::string path = above.empty() ? object.name() : above + "/" + object.name();
    for (const auto* group : object.GetComponents<engine::CanvasGroup>()) {
        if (group->enabled()) alpha *= group->alpha;
    }
    const auto* control = object.GetComponent<engine::Selectable>();
    if (control != nullptr && control->enabled() && alpha > 0.0f) {
        if (const auto rect = ScreenRectYDown(object)) found.push_back({path, *rect, &object});
    }
    for (const engine::Transform* child : object.transform().children()) Visit(child->gameObject(), path, alpha, found);
}

}  // namespace

engine::Rect ScreenRects::YDown(const engine::Rect& rect, int heightPx) {
    return {rect.x, static_cast<float>(heightPx) - rect.yMax(), rect.width, rect.height};
}

std::vector<ScreenRects::Entry> ScreenRects::Controls(const engine::World& world) {
    std::vector<Entry> found;
    for (const auto& root : world.roots()) Visit(*root, "", 1.0f, found);
    return found;
}

std::vector<ScreenRects::Entry> ScreenRects::Windows(const engine::World& world, const std::vector<std::string>& names) {
    std::vector<Entry> found;
    for (const std::string& name : names) {
        const engine::GameObject* object = NamedObjects::Find(world, name);
        if (object == nullptr) continue;
        if (const auto rect = ScreenRectYDown(*object)) found.push_back({name, *rect, object});
    }
    return found;
}

}  // namespace app
