#include "game/ui/PlayAreaInsets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

float PlayAreaInsets::TopBar(const engine::Canvas& canvas) {
    const engine::Rect area = canvas.rect();
    std::uint64_t showing = 0;
    for (std::size_t i = 0; i < _topBarPieces.size() && i < 64; ++i) {
        const engine::RectTransform* piece = _topBarPieces[i].Get();
        if (piece != nullptr && piece->gameObject().activeInHierarchy()) showing |= std::uint64_t{1} << i;
    }
    const engine::Vec2 size{area.width, area.height};
    if (size.x == measured_.canvasSize.x && size.y == measured_.canvasSize.y && showing == measured_.showing) return measured_.bar;
    float bar = _topBar;
    for (std::size_t i = 0; i < _topBarPieces.size() && i < 64; ++i) {
        if ((showing >> i & 1u) != 0) bar = std::max(bar, area.height - _topBarPieces[i]->rect().y + _gap);
    }
    measured_ = {size, showing, bar};
    return bar;
}

void PlayAreaInsets::Apply() {
    const auto* canvas = gameObject().GetComponent<engine::Canvas>();
    engine::Camera* camera = engine::Camera::Main(runtime());
    if (canvas == nullptr || camera == nullptr) return;
    const float height = canvas->rect().height;
    if (height <= 0.0f) return;
    camera->insetTop = TopBar(*canvas) / height;
    camera->insetBottom = _bottomBar / height;
}

}  // namespace game
