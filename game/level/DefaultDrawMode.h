#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/Layers.h"
#include "engine/render/LineRenderer.h"
#include "game/level/DrawLineMode.h"
#include "game/level/Path.h"

namespace game {

// The trail mode: each step takes the pointer's point when the straight way from the trail's
// end is free of barriers, and feeds the movement path.
class DefaultDrawMode : public DrawLineMode {
public:
    DefaultDrawMode(engine::LineRenderer& lineRenderer, engine::LayerMask ignoreDrawing);

    engine::Event<engine::Vec3> BarrierHasAppeared;

    void Init(const engine::Color& colorLine);
    void Draw(const engine::Ray& ray, engine::RaycastHit& hit) override;

    const std::vector<engine::Vec3>& Points() const { return _points; }
    const std::vector<engine::Vec3>& PointsForMovement() const;

private:
    // Returns false when a barrier refused the point.
    bool TryAddPointToDrawLine(const engine::Vec3& newPoint);
    engine::Vec3 GetTotalNewStartPoint(const engine::Vec3& newPoint) const;

    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::LayerMask _ignoreDrawing;
    std::vector<engine::Vec3> _points;
    std::unique_ptr<Path> _path;
};

}  // namespace game
