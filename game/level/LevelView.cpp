/*
 * Applies the level's framing when enabled, if there is a main camera.
 */
#include "game/level/LevelView.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void LevelView::Frame(engine::Camera& camera) const {
    // The camera keeps its own z; only x and y move.
    const float distance = camera.transform().position().z;
    camera.transform().SetPosition({_center.x, _center.y, distance});
    camera.visibleHeight = _height;
    // A height of 16 requires a width of 9.
    camera.minimumVisibleWidth = _height * kDesignAspect;
    camera.background = _background;
}

void LevelView::OnEnable() {
    if (engine::Camera* camera = engine::Camera::Main(runtime())) Frame(*camera);
}

}  // namespace game
