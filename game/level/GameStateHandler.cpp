#include "game/level/GameStateHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/PointerRouter.h"
#include "game/characters/Gender.h"
#include "game/characters/ToiletEditor.h"
#include "game/characters/Unit.h"
#include "game/hazards/Enemy.h"
#include "game/level/GameLayers.h"
#include "game/level/Level.h"
#include "game/level/Line.h"
#include "game/level/MouseInput.h"
#include "game/level/SpawnerLines.h"

namespace game {

namespace {
constexpr float kPickDistance = 100.0f;
}

GameStateHandler::GameStateHandler(MouseInput& mouseInput, SpawnerLines& spawnerLines, engine::Camera& camera)
    : _mouseInput(mouseInput), _spawnerLines(spawnerLines), _camera(camera) {}

void GameStateHandler::Start() {
    if (_spawnerLines) _spawnerLines->Init(_camera.Get());
}

void GameStateHandler::OnEnable() {
    if (!_mouseInput) return;
    Subscribe(_mouseInput->WasKeyDown, &GameStateHandler::OnKeyDown);
    Subscribe(_mouseInput->WasKeyUp, &GameStateHandler::OnKeyUp);
}

void GameStateHandler::DestroyAllLines() {
    if (_spawnerLines) _spawnerLines->DestroyAllLines();
}

template <class T>
bool GameStateHandler::TryGetObjectUnderCursor(T*& found) const {
    found = nullptr;
    engine::RaycastHit hit;
    if (!CastPointer(kPointerLayers, hit)) return false;
    // Only the first collider along the ray, and only a component on its own object.
    found = hit.collider->gameObject().GetComponent<T>();
    return found != nullptr;
}

bool GameStateHandler::CastPointer(engine::LayerMask layers, engine::RaycastHit& hit) const {
    if (!_camera || !_mouseInput) return false;
    const engine::Ray ray = _camera->ScreenPointToRay(_mouseInput->MousePosition());
    return runtime().physics().Raycast(ray, kPickDistance, layers, hit);
}

// The character whose drawn figure is under the pointer (its press area is a child of it), else
// the one whose body is.
Unit* GameStateHandler::PressedCharacter() const {
    // The press layer is asked alone, so a collider on another layer cannot hide a figure behind
    // it. A hit without a parent, or whose parent has no Unit, falls through to the body test.
    engine::RaycastHit hit;
    if (CastPointer(engine::LayerBit(kPressLayer), hit)) {
        if (engine::GameObject* owner = hit.collider->gameObject().parent()) {
            if (Unit* character = owner->GetComponent<Unit>()) return character;
        }
    }
    Unit* character = nullptr;
    return TryGetObjectUnderCursor(character) ? character : nullptr;
}

void GameStateHandler::SetLevel(Level* level) { _level = level; }

// Without a level, play counts as still running.
bool GameStateHandler::PlayIsOver() const { return _level && _level->OutcomeDecided(); }

// Asked at the press's own position: the router may not have seen this press yet this frame.
bool GameStateHandler::PressIsOnInterface() const {
    const engine::PointerRouter* router = engine::PointerRouter::Find(runtime());
    if (router == nullptr || !_mouseInput) return false;
    const engine::Vec3& at = _mouseInput->MousePosition();
    return router->TopmostAt({at.x, at.y}) != nullptr;
}

void GameStateHandler::OnKeyDown() {
    // Only the press asks about the interface; a line begun on the level is still ended by a
    // release over a button.
    if (PlayIsOver() || PressIsOnInterface()) return;
    Unit* character = PressedCharacter();
    if (character == nullptr || character->PathAlreadyExist()) return;
    _selectedUnit = character;
    // _mouseInput is set here, because PressedCharacter finds nobody without it. With no spawner
    // the character is given a null line.
    Line* line = _spawnerLines ? _spawnerLines->StartDrawNewLine(*_mouseInput, character->ColorLine()) : nullptr;
    character->SetLine(line);
}

void GameStateHandler::OnKeyUp() {
    Unit* selected = _selectedUnit.Get();
    if (selected != nullptr && PlayIsOver()) {
        selected->ResetLine();  // a line drawn through the loss is not walked
        _selectedUnit.Reset();
        return;
    }
    // Releasing while a barrier cuts the pointer off discards the line, even over a matching
    // toilet, because the trail stopped short of the barrier.
    if (selected != nullptr && selected->PathAlreadyExist() && selected->IsBeyondBarrierDrawMode()) {
        selected->ResetLine();
        _selectedUnit.Reset();
        return;
    }
    ToiletEditor* toilet = nullptr;
    if (TryGetObjectUnderCursor(toilet)) {
        // A release over a toilet with no character selected does nothing more.
        if (selected == nullptr) {
            _selectedUnit.Reset();
            return;
        }
        const std::string& accepts = toilet->ActualGender();
        // Genders are compared as names, and a universal toilet takes anyone. A mismatch falls
        // through to the reset at the end.
        if (accepts == NameOf(ToiletGender::Universal) || accepts == selected->Gender()) {
            if (_spawnerLines) _spawnerLines->StopDrawLine();
            selected->InitMovementPath(toilet);
            // Asked after each accepted line, so with three characters the first two wait until
            // the third has its path.
            if (CheckReadyPathAllCharacters()) StartMovingAllCharacters();
            _selectedUnit.Reset();
            return;
        }
    }
    if (selected != nullptr) selected->ResetLine();
    _selectedUnit.Reset();
}

bool GameStateHandler::CheckReadyPathAllCharacters() const {
    for (const auto& unit : *_units) {
        // One missing path, or an entry whose character is gone, holds everyone back.
        if (!unit || !unit->PathAlreadyExist()) return false;
    }
    return true;
}

void GameStateHandler::StartMovingAllCharacters() {
    for (const auto& unit : *_units) {
        // Entries whose object is gone are skipped, here and among the enemies.
        if (unit) unit->StartMove();
    }
    for (const auto& enemy : *_enemies) {
        if (enemy) enemy->StartMove();
    }
}

}  // namespace game
