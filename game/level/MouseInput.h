#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vec3.h"

namespace game {

// The game's one reader of the pointer: stores its screen position every frame, then raises
// the press and the release of the primary button, in that order.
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
