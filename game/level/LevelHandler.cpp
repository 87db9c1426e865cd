#include "game/level/LevelHandler.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Scheduler.h"
#include "game/level/GameStateHandler.h"
#include "game/level/Level.h"
#include "game/level/LevelIndexSaver.h"
#include "game/ui/LoseLevelPanel.h"
#include "game/ui/UIHandler.h"

namespace game {

// Live levels become children of the handler's own node.
void LevelHandler::Awake() {
    _levelPool = &gameObject();
    _currentLevelIndex = LevelIndexSaver::LoadLevel();
}

void LevelHandler::OnEnable() {
    if (!_ui) return;
    Subscribe(_ui->BackwardClicked, &LevelHandler::DestroyLevel);
    Subscribe(_ui->RestartClicked, &LevelHandler::RestartLevel);
    Subscribe(_ui->NextClicked, &LevelHandler::RaiseLevel);
}

SharedUnitList LevelHandler::Units() const { return _currentLevel ? _currentLevel->Units() : SharedUnitList{}; }

int LevelHandler::IndexToPlay() const {
    const int saved = LevelIndexSaver::LoadLevel();
    return InList(saved) ? saved : 0;
}

int LevelNumberToShow(const LevelHandler* handler) {
    return LevelIndexSaver::Next(handler != nullptr ? handler->IndexToPlay() : LevelIndexSaver::LoadLevel());
}

// The saved index, with the wrap after the last level. A value the flows never leave there (a
// damaged or hand-edited save) plays the first level instead of reaching past the list. Either
// correction is stored, and the handler's own copy follows it, so the next advance starts from
// the level actually played.
int LevelHandler::PlayableIndex() {
    const int saved = LevelIndexSaver::LoadLevel();
    const int index = IndexToPlay();
    if (index == saved) return index;
    if (saved != CountLevels()) {
        engine::Log::Error("Saved level index {0} is outside 0..{1}: the first level is played", saved, CountLevels() - 1);
    }
    LevelIndexSaver::SaveLevel(index);
    _currentLevelIndex = index;
    return index;
}

void LevelHandler::SpawnCurrentLevel() {
    if (_levels.empty()) {
        engine::Log::Error("LevelHandler has no levels to play");
        return;
    }
    const int index = PlayableIndex();
    engine::GameObject& copy = runtime().world().Instantiate(_levels[static_cast<std::size_t>(index)], _levelPool.Get());
    _currentLevel = copy.GetComponent<Level>();
    _spawnedIndex = index;
    if (!_currentLevel) {
        engine::Log::Error("Level template {0} has no Level", index);
        return;
    }
    _levelOutcome.Add(_currentLevel->LevelComplete.Subscribe(this, &LevelHandler::OnLevelComplete));
    _levelOutcome.Add(_currentLevel->LevelFail.Subscribe(this, &LevelHandler::OnLevelFail));
    if (_game) {
        _game->SetUnitsList(_currentLevel->Units());
        _game->SetEnemiesList(_currentLevel->Enemies());
        _game->SetLevel(_currentLevel.Get());
    }
}

void LevelHandler::DestroyLevel() {
    // A lose panel still waiting belongs to the level going away, not to the next one.
    runtime().scheduler().Cancel(_pendingFailPanel);
    if (_game) _game->DestroyAllLines();
    _levelOutcome.Clear();
    Level* level = _currentLevel.Get();
    if (level == nullptr) return;  // nothing live: back from a screen without a level
    // Destruction waits for the end of the frame; switched off now, the old copy's characters and
    // hazards cannot touch a new copy standing on the same spots meanwhile.
    level->gameObject().SetActive(false);
    runtime().world().Destroy(level->gameObject());
}

void LevelHandler::RestartLevel() {
    DestroyLevel();
    SpawnCurrentLevel();
    if (!_ui) return;
    _ui->ChangeCompletePanelState(false);
    if (game::LoseLevelPanel* panel = _ui->LoseLevelPanel()) panel->Close();
}

void LevelHandler::RaiseLevel() {
    if (_currentLevelIndex == CountLevels() + 1) LevelIndexSaver::SaveLevel(-1);
    const int level = LevelIndexSaver::LoadLevel();
    // Already past the last level (the final panel moved it there): the spawn wraps it.
    _currentLevelIndex = level == CountLevels() ? level : LevelIndexSaver::Next(level);
    LevelIndexSaver::SaveLevel(_currentLevelIndex);
    if (_ui) _ui->RaiseLevelCounter();
    DestroyLevel();
    SpawnCurrentLevel();
    if (_ui) _ui->ChangeCompletePanelState(false);
}

const LevelData* LevelHandler::LiveLevelData() const {
    if (!_currentLevel || _spawnedIndex < 0 || _spawnedIndex >= static_cast<int>(_levelData.size())) return nullptr;
    return _levelData[static_cast<std::size_t>(_spawnedIndex)];
}

void LevelHandler::ShowGuides() {
    if (_currentLevel) _currentLevel->ShowGuides();
}

void LevelHandler::ShowChosenSkins() {
    if (_currentLevel) _currentLevel->ShowChosenSkins();
}

void LevelHandler::OnLevelComplete() {
    if (_ui) _ui->ChangeCompletePanelState(true);
}

void LevelHandler::OnLevelFail() {
    _pendingFailPanel = runtime().scheduler().Invoke(*this, _delayBeforeOpenFailPanel, [this] {
        if (!_ui) return;
        game::LoseLevelPanel* panel = _ui->LoseLevelPanel();
        if (panel == nullptr) return;
        if (const auto cause = _currentLevel ? _currentLevel->LossCause() : std::nullopt) panel->ShowCause(*cause);
        panel->Open();
    });
}

}  // namespace game
