#include "game/level/Line.h"

#include "engine/core/GameObject.h"
#include "game/level/MouseInput.h"

namespace game {

namespace {
const std::vector<engine::Vec3> kNoPoints;
}

Line::Line(DefaultDrawMode& defaultDrawMode, BeyondBarrierDrawMode& beyondBarrierDrawMode)
    : _currentDrawMode(&defaultDrawMode), _defaultDrawMode(defaultDrawMode), _beyondBarrierDrawMode(beyondBarrierDrawMode) {}

void Line::OnEnable() {
    if (_beyondBarrierDrawMode) Subscribe(_beyondBarrierDrawMode->BarrierIsGone, &Line::SetDefaultDrawMode);
    if (_defaultDrawMode) Subscribe(_defaultDrawMode->BarrierHasAppeared, &Line::SetBeyondBarrierDrawMode);
}

void Line::Init(engine::Camera* camera, MouseInput& mouseInput, const engine::Color& colorLine) {
    // Until the camera and the mouse input are set here, physics steps draw nothing.
    _camera = camera;
    _mouseInput = mouseInput;
    if (_defaultDrawMode) _defaultDrawMode->Init(colorLine);
}

void Line::FixedUpdate() {
    // Physics steps may outnumber frames; each one sees the position stored at the last frame.
    if (_mouseInput) Draw(_mouseInput->MousePosition());
}

void Line::Draw(const engine::Vec3& mousePosition) {
    if (!_camera || !_currentDrawMode) return;
    engine::RaycastHit hit;
    _currentDrawMode->Draw(_camera->ScreenPointToRay(mousePosition), hit);
}

const std::vector<engine::Vec3>& Line::MovementPoints() const {
    return _defaultDrawMode ? _defaultDrawMode->PointsForMovement() : kNoPoints;
}

const std::vector<engine::Vec3>& Line::TrailPoints() const {
    return _defaultDrawMode ? _defaultDrawMode->Points() : kNoPoints;
}

bool Line::IsBeyondBarrierDrawMode() const {
    // The cast brings both sides to the base type, so the test asks whether they are the same
    // object.
    return _currentDrawMode && _currentDrawMode.Get() == static_cast<DrawLineMode*>(_beyondBarrierDrawMode.Get());
}

void Line::SetBeyondBarrierDrawMode(engine::Vec3 endPointOnLine) {
    if (!_beyondBarrierDrawMode || !_defaultDrawMode) return;
    _beyondBarrierDrawMode->gameObject().SetActive(true);
    // With no trail yet there is no end to hold on to; the trail mode goes on.
    if (_defaultDrawMode->Points().empty()) return;
    // The segment's fixed end is set before the switch, so the first Draw in that mode already
    // starts from the trail's end.
    _beyondBarrierDrawMode->Init(endPointOnLine);
    _currentDrawMode = _beyondBarrierDrawMode.Get();
}

void Line::SetDefaultDrawMode(engine::Vec3 /*mousePosition*/) {
    // The reported pointer position is not added to the trail; the next physics step casts the
    // pointer again and tests that point itself.
    if (_beyondBarrierDrawMode) _beyondBarrierDrawMode->gameObject().SetActive(false);
    _currentDrawMode = _defaultDrawMode.Get();
}

}  // namespace game
