#include "game/hazards/Guide.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/hazards/GuideTrail.h"
#include "game/hazards/PathPool.h"

namespace game {

namespace {
// The pool's own object first, then every active object below it, depth first.
void CollectRoute(engine::GameObject& object, std::vector<engine::Ref<engine::GameObject>>& route) {
    // An inactive object also drops everything below it from the route.
    if (!object.activeSelf()) return;
    route.emplace_back(object);
    for (engine::Transform* child : object.transform().children()) CollectRoute(child->gameObject(), route);
}
}  // namespace

Guide::Guide(GuideTrail& guideTrail, std::vector<engine::Color> colors, ColorType color)
    : _guideTrail(guideTrail), _colors(std::move(colors)), _color(color) {}

Guide::Guide(GuideTrail& guideTrail, engine::Color ownColor)
    : _guideTrail(guideTrail), _color(ColorType::red), _ownColor(ownColor) {}

void Guide::Start() {
    _pathpool = gameObject().GetComponentInChildren<PathPool>();
    if (!_pathpool || !_guideTrail) {
        engine::Log::Error("Guide '{0}' has no route or no trail", gameObject().name());
        return;
    }
    CollectRoute(_pathpool->gameObject(), _path);
    const auto colour = static_cast<std::size_t>(_color);
    if (_ownColor) {
        _guideTrail->SetColor(*_ownColor);
    } else if (colour < _colors.size()) {
        _guideTrail->SetColor(_colors[colour]);
    }
    for (const auto& point : _path) _pathVector3.push_back(point->transform().position());
    engine::Ref<GuideTrail> trail = _guideTrail;
    _motion = runtime()
                  .tweens()
                  .Path(_guideTrail->transform(), _pathVector3, kSecondsPerPoint * static_cast<float>(_path.size()),
                        engine::PathType::CatmullRom, 10)
                  .SetLoops(-1, engine::LoopType::Restart)
                  .SetEase(engine::Ease::Linear)
                  .OnStepComplete([trail] {
                      // The jump back to the start must leave no streak.
                      if (trail) trail->Restart();
                  });
}

}  // namespace game
