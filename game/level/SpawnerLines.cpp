/*
 * Instantiates lines under this object and remembers the latest one; removal searches the
 * hierarchy instead of keeping a list.
 */
#include "game/level/SpawnerLines.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/level/Line.h"

namespace game {

Line* SpawnerLines::StartDrawNewLine(MouseInput& mouseInput, const engine::Color& colorLine) {
    engine::GameObject& copy = runtime().world().Instantiate(_lineTemplate, &gameObject());
    Line* line = copy.GetComponent<Line>();
    // The useless copy is removed again, and _currentDrawingLine still refers to the line before
    // it.
    if (line == nullptr) {
        engine::Log::Error("The line template '{0}' has no Line", _lineTemplate.name());
        runtime().world().Destroy(copy);
        return nullptr;
    }
    _currentDrawingLine = line;
    line->Init(_camera.Get(), mouseInput, colorLine);
    return line;
}

void SpawnerLines::StopDrawLine() {
    // Disabled, not destroyed: CurrentDrawingLine still returns this line after the stop.
    if (_currentDrawingLine) _currentDrawingLine->SetEnabled(false);
}

void SpawnerLines::DestroyAllLines() {
    for (Line* line : gameObject().GetComponentsInChildren<Line>()) runtime().world().Destroy(line->gameObject());
}

}  // namespace game
