#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"

namespace game {

class Line;
class MouseInput;

// Creates the drawn lines below itself from a template, stops the one being drawn, and removes
// them all when a level goes.
class SpawnerLines : public engine::Behaviour {
public:
    explicit SpawnerLines(engine::Prefab lineTemplate) : _lineTemplate(std::move(lineTemplate)) {}

    void Init(engine::Camera* camera) { _camera = camera; }
    Line* StartDrawNewLine(MouseInput& mouseInput, const engine::Color& colorLine);
    void StopDrawLine();
    void DestroyAllLines();

    Line* CurrentDrawingLine() const { return _currentDrawingLine.Get(); }

private:
    engine::Prefab _lineTemplate;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<Line> _currentDrawingLine;
};

}  // namespace game
