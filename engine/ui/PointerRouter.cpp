/*
 * Keeps one router per runtime in a shared map and turns a frame's pointer changes into begin,
 * drag and end calls on Selectables. Canvases join through Register and leave through Unregister.
 * Route lets RouteFrame run once per frame number; Press and Release then find their target
 * through SelectableAt, which builds on TopmostAt. The pressed selectable stays in pressed_
 * between frames until its release.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Keyed by runtime: tests and tools may run several side by side.
std::unordered_map<const Runtime*, std::unique_ptr<PointerRouter>>& Routers() {
    static std::unordered_map<const Runtime*, std::unique_ptr<PointerRouter>> routers;
    return routers;
}

Vec2 Flat(const Vec3& point) { return {point.x, point.y}; }

}  // namespace

PointerRouter* PointerRouter::Find(const Runtime& runtime) {
    auto found = Routers().find(&runtime);
    return found != Routers().end() ? found->second.get() : nullptr;
}

void PointerRouter::Register(Canvas& canvas) {
    Runtime& runtime = canvas.runtime();
    auto& slot = Routers()[&runtime];
    if (!slot) slot = std::make_unique<PointerRouter>(runtime);
    slot->canvases_.push_back(&canvas);
}

void PointerRouter::Unregister(Canvas& canvas) {
    PointerRouter* router = Find(canvas.runtime());
    if (router == nullptr) return;
    std::erase(router->canvases_, &canvas);
    // A canvas hidden by a click goes while its router is still at work; Route removes it then.
    if (router->canvases_.empty() && !router->routing_) Routers().erase(&canvas.runtime());
}

void PointerRouter::Route(Runtime& runtime) {
    PointerRouter* router = Find(runtime);
    // Further calls in the same frame stop here, so no press is delivered twice.
    if (router == nullptr || router->routedFrame_ == runtime.time().frameCount) return;
    router->routedFrame_ = runtime.time().frameCount;
    router->routing_ = true;
    router->RouteFrame();
    router->routing_ = false;
    // Has to come last: erasing the entry destroys the router itself.
    if (router->canvases_.empty()) Routers().erase(&runtime);
}

void PointerRouter::RouteFrame() {
    const PointerFrame& pointer = runtime_.pointer();
    for (const PointerChange& change : pointer.changes) {
        const Vec2 changedAt = Flat(change.position);
        if (change.kind == PointerChange::Kind::Down) {
            if (pressed_) Release(changedAt, false);  // its release was never seen
            Press(changedAt);
        } else if (pressed_) {
            Release(changedAt, true);
        }
    }
    const Vec2 at = Flat(pointer.position);
    // Drags are sent only in frames without a press or release, since those pass a position of
    // their own.
    if (Selectable* held = pressed_.Get(); held != nullptr && pointer.held && pointer.changes.empty()) held->Drag(at);
    // A pointer that is simply no longer held (focus lost, say) ends the press without a click.
    if (pressed_ && !pointer.held) Release(at, false);
}

void PointerRouter::Press(const Vec2& screenPx) {
    Selectable* target = SelectableAt(screenPx);
    if (target == nullptr || !target->IsInteractable()) return;
    // Stored before BeginPress, so pressing() is already true when the control's handler runs.
    pressed_ = target;
    target->BeginPress(screenPx);
}

void PointerRouter::Release(const Vec2& screenPx, bool mayClick) {
    Selectable* target = pressed_.Get();
    pressed_.Reset();
    // Null when the control went away during the press; there is nobody left to tell.
    if (target == nullptr) return;
    // The target is looked up afresh at the release point, so sliding off and back on still counts
    // as over. A control made non-interactable during the press gets its release, but not as a
    // click.
    const bool over = mayClick && SelectableAt(screenPx) == target && target->IsInteractable();
    target->EndPress(screenPx, over);
}

std::vector<Canvas*> PointerRouter::CanvasesInDrawOrder() const {
    // Sorts a copy, because canvases_ has to stay in enabling order, which the stable sort uses to
    // break ties: sorting orders 1, 0, 1 come out as second, first, third.
    std::vector<Canvas*> ordered = canvases_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return ordered;
}

Graphic* PointerRouter::TopmostAt(const Vec2& screenPx) const {
    Graphic* topmost = nullptr;
    for (const Canvas* canvas : CanvasesInDrawOrder()) {
        // Later canvases draw on top, so a later hit replaces an earlier one.
        if (Graphic* hit = canvas->Raycast(screenPx)) topmost = hit;
    }
    return topmost;
}

Selectable* PointerRouter::SelectableAt(const Vec2& screenPx) const {
    const Graphic* hit = TopmostAt(screenPx);
    if (hit == nullptr) return nullptr;
    // Climbs from the graphic that was hit, so a label or icon passes the press to the control
    // around it. A disabled Selectable is skipped and the climb goes on; an enabled one is
    // returned even when it is not interactable, which leaves that check to Press and Release.
    for (const GameObject* object = &hit->gameObject(); object != nullptr; object = object->parent()) {
        for (Selectable* selectable : object->GetComponents<Selectable>()) {
            if (selectable->isActiveAndEnabled()) return selectable;
        }
        // The canvas's own object is still searched, then the climb ends, so objects above the
        // canvas don't receive its presses.
        if (object->GetComponent<Canvas>() != nullptr) break;
    }
    return nullptr;
}

}  // namespace engine
