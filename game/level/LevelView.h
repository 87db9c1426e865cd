#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "game/content/LevelField.h"

namespace engine {
class Camera;
}

namespace game {

// Frames the main camera on a level when the level comes to life: its view centre, its visible
// height and the out-of-bounds colour beyond the level's field. Whatever the screen's shape, the
// field (the width a 9:16 screen shows at that height) stays in view: a narrower phone sees more
// height rather than losing the level's sides.
class LevelView : public engine::Behaviour {
public:
    static constexpr float kDesignAspect = LevelField::kAspect;

    LevelView(engine::Vec2 center, float height, engine::Color background)
        : _center(center), _height(height), _background(background) {}

    void Frame(engine::Camera& camera) const;
    void OnEnable() override;

private:
    engine::Vec2 _center;
    float _height;
    engine::Color _background;
};

}  // namespace game
