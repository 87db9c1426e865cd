#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/render/LineRenderer.h"
#include "game/level/DrawLineMode.h"

namespace game {

// While a barrier cuts the pointer off from the trail's end: a straight segment from that end
// to the pointer, until the straight way back is clear again.
class BeyondBarrierDrawMode : public DrawLineMode {
public:
    BeyondBarrierDrawMode(engine::LineRenderer& lineRenderer, engine::LayerMask ignoreDrawing);

    engine::Event<engine::Vec3> BarrierIsGone;

    void Init(const engine::Vec3& startPoint) { _startPoint = startPoint; }
    void Draw(const engine::Ray& ray, engine::RaycastHit& hit) override;

private:
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::LayerMask _ignoreDrawing;
    engine::Vec3 _startPoint;
};

}  // namespace game
