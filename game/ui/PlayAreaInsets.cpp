#include "game/ui/PlayAreaInsets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

float PlayAreaInsets::TopBar() const {
    const auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (canvas == nullptr) return _topBar;
    const float top = canvas->rect().height;
    float bar = _topBar;
    for (const auto& piece : _topBarPieces) {
        if (piece && piece->gameObject().activeInHierarchy()) bar = std::max(bar, top - piece->rect().y + _gap);
    }
    return bar;
}

void PlayAreaInsets::Apply() const {
    const auto* canvas = gameObject().GetComponent<engine::Canvas>();
    engine::Camera* camera = engine::Camera::Main(runtime());
    if (canvas == nullptr || camera == nullptr) return;
    const float height = canvas->rect().height;
    if (height <= 0.0f) return;
    camera->insetTop = TopBar() / height;
    camera->insetBottom = _bottomBar / height;
}

}  // namespace game
