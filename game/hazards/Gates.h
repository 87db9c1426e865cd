#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/hazards/ColorType.h"

namespace game {

class Gate;
class Lever;

// Pairs the lever and the gate below it and gives both the group's look. Blue has a look of its
// own; red, yellow and green share the other one.
class Gates final : public engine::Behaviour {
public:
    Gates(ColorType color, std::vector<engine::Color> colors, std::vector<engine::Sprite> sprites)
        : _color(color), _colors(std::move(colors)), _sprites(std::move(sprites)) {}

    Lever* GroupLever() const { return _lever.Get(); }
    Gate* GroupGate() const { return _gate.Get(); }

    void OnEnable() override;
    void Start() override;

private:
    void OpenGates();

    ColorType _color;
    std::vector<engine::Color> _colors;
    std::vector<engine::Sprite> _sprites;
    engine::Ref<Lever> _lever;
    engine::Ref<Gate> _gate;
};

}  // namespace game
