/*
 * Turns the two bar heights from canvas units into fractions of the canvas height and hands them
 * to the main camera.
 */
#include "game/ui/PlayAreaInsets.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

void PlayAreaInsets::Apply() const {
    const auto* canvas = gameObject().GetComponent<engine::Canvas>();
    engine::Camera* camera = engine::Camera::Main(runtime());
    if (canvas == nullptr || camera == nullptr) return;
    const float height = canvas->rect().height;
    if (height <= 0.0f) return;
    // On a canvas 2000 units high, the default 200 and 360 become 0.1 and 0.18.
    camera->insetTop = _topBar / height;
    camera->insetBottom = _bottomBar / height;
}

}  // namespace game
