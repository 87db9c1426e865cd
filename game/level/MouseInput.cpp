#include "game/level/MouseInput.h"

#include "engine/runtime/Runtime.h"

namespace game {

void MouseInput::Update() {
    const engine::PointerFrame& pointer = runtime().pointer();
    // Each press and release in the order it happened, each handler seeing the position of its
    // own change: a release and a new press in one frame (a quick re-tap) end the old line first.
    for (const engine::PointerChange& change : pointer.changes) {
        _mousePosition = {change.position.x, change.position.y, 0.0f};
        if (change.kind == engine::PointerChange::Kind::Down) {
            WasKeyDown.Raise();
        } else {
            WasKeyUp.Raise();
        }
    }
    _mousePosition = {pointer.position.x, pointer.position.y, 0.0f};
}

}  // namespace game
