#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/tween/TweenHandle.h"
#include "game/hazards/ColorType.h"

namespace game {

class GuideTrail;
class PathPool;

// A hint: a coloured trail running over and over along a designer's route. It starts the first
// time it is shown.
class Guide final : public engine::Behaviour {
public:
    static constexpr float kSecondsPerPoint = 0.5f;

    Guide(GuideTrail& guideTrail, std::vector<engine::Color> colors, ColorType color);
    // A character's guide, in that character's line colour.
    Guide(GuideTrail& guideTrail, engine::Color ownColor);

    const std::vector<engine::Vec3>& Route() const { return _pathVector3; }
    const engine::TweenHandle& Motion() const { return _motion; }

    void Start() override;

private:
    engine::Ref<GuideTrail> _guideTrail;
    std::vector<engine::Color> _colors;
    ColorType _color;
    std::optional<engine::Color> _ownColor;
    engine::Ref<PathPool> _pathpool;
    std::vector<engine::Ref<engine::GameObject>> _path;
    std::vector<engine::Vec3> _pathVector3;
    engine::TweenHandle _motion;
};

}  // namespace game
