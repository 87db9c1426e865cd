#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "game/level/BeyondBarrierDrawMode.h"
#include "game/level/DefaultDrawMode.h"

namespace game {

class MouseInput;

// A line being drawn from a character: in every physics step it hands the pointer's ray to its
// current draw mode; the modes switch each other through their events.
class Line : public engine::Behaviour {
public:
    Line(DefaultDrawMode& defaultDrawMode, BeyondBarrierDrawMode& beyondBarrierDrawMode);

    void Init(engine::Camera* camera, MouseInput& mouseInput, const engine::Color& colorLine);
    void Draw(const engine::Vec3& mousePosition);

    const std::vector<engine::Vec3>& MovementPoints() const;
    const std::vector<engine::Vec3>& TrailPoints() const;
    bool IsBeyondBarrierDrawMode() const;

    void SetDefaultDrawMode(engine::Vec3 mousePosition);
    void SetBeyondBarrierDrawMode(engine::Vec3 endPointOnLine);

    void OnEnable() override;
    void FixedUpdate() override;

private:
    engine::Ref<DrawLineMode> _currentDrawMode;
    engine::Ref<DefaultDrawMode> _defaultDrawMode;
    engine::Ref<BeyondBarrierDrawMode> _beyondBarrierDrawMode;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<MouseInput> _mouseInput;
};

}  // namespace game
