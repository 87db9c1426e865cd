#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vec3.h"

namespace game {

// The game's one reader of the pointer: raises the presses and releases of the primary button
// in the order they happened, then stores the pointer's screen position for the frame.
class MouseInput : public engine::Behaviour {
public:
    engine::Event<> WasKeyDown;
    engine::Event<> WasKeyUp;

    const engine::Vec3& MousePosition() const { return _mousePosition; }

    void Update() override;

private:
    engine::Vec3 _mousePosition;
};

}  // namespace game
