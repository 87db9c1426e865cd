/*
 * Stretches a two-point segment from the stored start to the pointer at each step and reports when
 * the way between them is clear. Init must supply the start before Draw is used.
 */
#include "game/level/BeyondBarrierDrawMode.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"

namespace game {

BeyondBarrierDrawMode::BeyondBarrierDrawMode(engine::LineRenderer& lineRenderer, engine::LayerMask ignoreDrawing)
    : _lineRenderer(lineRenderer), _ignoreDrawing(ignoreDrawing) {}

void BeyondBarrierDrawMode::Draw(const engine::Ray& ray, engine::RaycastHit& hit) {
    if (!CastPointer(ray, hit)) return;
    // Both ends take the line plane's z: a hit at (3, 4, 0) becomes (3, 4, -0.05).
    const engine::Vec3 pointer{hit.point.x, hit.point.y, _positionLineZ};
    const engine::Vec3 anchor{_startPoint.x, _startPoint.y, _positionLineZ};
    if (_lineRenderer) {
        _lineRenderer->SetPositionCount(2);
        _lineRenderer->SetPosition(0, anchor);
        _lineRenderer->SetPosition(1, pointer);
    }
    if (!WayBlocked(pointer, anchor, _ignoreDrawing)) BarrierIsGone.Raise(pointer);
}

}  // namespace game
