#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/level/UnitLists.h"

namespace game {

class Level;
class MouseInput;
class SpawnerLines;
class ToiletEditor;

// The play controller: a press on a character without a line starts one; a release on a toilet
// that accepts the character turns the line into its walk; any other release throws the line
// away. The last accepted line starts every character, then every enemy.
//
// A press over the interface (a button, or a panel covering the level) is the interface's, so it
// never starts a line; and once the level is decided no line starts or is accepted, so nobody
// sets off after a loss.
class GameStateHandler : public engine::Behaviour {
public:
    GameStateHandler(MouseInput& mouseInput, SpawnerLines& spawnerLines, engine::Camera& camera);

    void SetUnitsList(SharedUnitList units) { _units = std::move(units); }
    void SetEnemiesList(SharedEnemyList enemies) { _enemies = std::move(enemies); }
    // The live level, whose outcome ends drawing.
    void SetLevel(Level* level);
    void DestroyAllLines();

    void OnKeyDown();
    void OnKeyUp();

    void Start() override;
    void OnEnable() override;

private:
    bool CheckReadyPathAllCharacters() const;
    bool PlayIsOver() const;
    bool PressIsOnInterface() const;
    void StartMovingAllCharacters();
    template <class T>
    bool TryGetObjectUnderCursor(T*& found) const;
    bool CastPointer(engine::LayerMask layers, engine::RaycastHit& hit) const;
    Unit* PressedCharacter() const;

    engine::Ref<MouseInput> _mouseInput;
    engine::Ref<SpawnerLines> _spawnerLines;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<Unit> _selectedUnit;
    engine::Ref<Level> _level;
    SharedUnitList _units = std::make_shared<UnitList>();
    SharedEnemyList _enemies = std::make_shared<EnemyList>();
};

}  // namespace game
