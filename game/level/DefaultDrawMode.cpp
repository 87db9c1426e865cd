#include "game/level/DefaultDrawMode.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"

namespace game {

namespace {
// Lives as long as the program, so PointsForMovement can return a reference to it before Init has
// made a path.
const std::vector<engine::Vec3> kNoPoints;
}

DefaultDrawMode::DefaultDrawMode(engine::LineRenderer& lineRenderer, engine::LayerMask ignoreDrawing)
    : _lineRenderer(lineRenderer), _ignoreDrawing(ignoreDrawing) {}

void DefaultDrawMode::Init(const engine::Color& colorLine) {
    if (_lineRenderer) _lineRenderer->color = colorLine;
    _path = std::make_unique<Path>(_positionLineZ);
}

const std::vector<engine::Vec3>& DefaultDrawMode::PointsForMovement() const {
    return _path ? _path->Points() : kNoPoints;
}

void DefaultDrawMode::Draw(const engine::Ray& ray, engine::RaycastHit& hit) {
    if (!CastPointer(ray, hit)) return;
    // A point the barrier refused is kept from the movement path too: the character walks only
    // where the player sees the trail.
    if (!TryAddPointToDrawLine(hit.point)) return;
    if (_path) _path->TryAddPointToMovementPath(hit.point);
}

engine::Vec3 DefaultDrawMode::GetTotalNewStartPoint(const engine::Vec3& newPoint) const {
    // The first point is its own anchor, so its line test has no length.
    if (_points.empty()) return newPoint;
    return {_points.back().x, _points.back().y, _positionLineZ};
}

bool DefaultDrawMode::TryAddPointToDrawLine(const engine::Vec3& newPoint) {
    const engine::Vec3 point{newPoint.x, newPoint.y, _positionLineZ};
    const engine::Vec3 anchor = GetTotalNewStartPoint(point);
    if (WayBlocked(point, anchor, _ignoreDrawing)) {
        BarrierHasAppeared.Raise(anchor);
        return false;
    }
    _points.push_back(point);
    // The trail's renderer is this mode's alone and holds the points before this one: copying the
    // whole line at every step made drawing a long line cost its length squared.
    if (_lineRenderer) _lineRenderer->AddPosition(point);
    return true;
}

}  // namespace game
