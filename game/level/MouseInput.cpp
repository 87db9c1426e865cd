#include "game/level/MouseInput.h"

#include "engine/runtime/Runtime.h"

namespace game {

void MouseInput::Update() {
    const engine::PointerFrame& pointer = runtime().pointer();
    // Stored before either event, so both handlers see this frame's position.
    _mousePosition = {pointer.position.x, pointer.position.y, 0.0f};
    if (pointer.wentDown) WasKeyDown.Raise();
    if (pointer.wentUp) WasKeyUp.Raise();
}

}  // namespace game
