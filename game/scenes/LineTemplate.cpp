#include "game/scenes/LineTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/render/LineRenderer.h"
#include "game/scenes/LevelLayout.h"
#include "game/level/BeyondBarrierDrawMode.h"
#include "game/level/DefaultDrawMode.h"
#include "game/level/GameLayers.h"
#include "game/level/Line.h"

namespace game {

engine::Prefab LineTemplate() {
    return engine::Prefab("Line", [](engine::GameObject& root) {
        const engine::LayerMask barriers = engine::LayerBit(kBarrierLayer);
        auto& trail = root.AddComponent<engine::LineRenderer>();
        trail.width = 0.22f;
        trail.roundJoins = true;
        trail.sortingOrder = layout::kLineOrder;
        auto& defaultMode = root.AddComponent<DefaultDrawMode>(trail, barriers);

        auto& beyond = root.CreateChild("BeyondBarrier");
        beyond.SetActive(false);
        auto& segment = beyond.AddComponent<engine::LineRenderer>();
        segment.width = 0.12f;
        segment.color = {0.55f, 0.55f, 0.6f, 0.8f};
        segment.sortingOrder = layout::kLineOrder;
        auto& beyondMode = beyond.AddComponent<BeyondBarrierDrawMode>(segment, barriers);

        root.AddComponent<Line>(defaultMode, beyondMode);
    });
}

}  // namespace game
