#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/time/Scheduler.h"
#include "game/level/UnitLists.h"

namespace game {

class GameStateHandler;
struct LevelData;
class Level;
class UIHandler;

// The sequence of levels: builds the live level for the saved level index below itself, hands
// its lists to the play controller, opens the result panels on its outcome, and answers the
// interface's next, restart and back requests by advancing, rebuilding or removing the level.
class LevelHandler : public engine::Behaviour {
public:
    // Set by the scene builder: the level templates in playing order, the play controller and the
    // interface hub.
    std::vector<engine::Prefab> _levels;
    // What each template was made from, for tools that replay a level's stored solution; may be
    // left empty.
    std::vector<const LevelData*> _levelData;
    engine::Ref<GameStateHandler> _game;
    engine::Ref<UIHandler> _ui;

    static constexpr float _delayBeforeOpenFailPanel = 0.4f;

    void SpawnCurrentLevel();
    void ShowGuides();
    // The live level's characters put on the skins now chosen (the shop or the award stored a
    // choice while the level is on screen).
    void ShowChosenSkins();
    int CountLevels() const { return static_cast<int>(_levels.size()); }
    // The template SpawnCurrentLevel plays for the saved index as it stands: that one, or the
    // first after the last level and for a value outside the list. The captions show its number.
    int IndexToPlay() const;
    SharedUnitList Units() const;
    // The live level, or null when there is none (before play, after back).
    Level* CurrentLevel() const { return _currentLevel.Get(); }
    // The data of the live level's template, or null (no live level, or no data given).
    const LevelData* LiveLevelData() const;

    void RestartLevel();
    void RaiseLevel();
    void DestroyLevel();

    void Awake() override;
    void OnEnable() override;

private:
    void OnLevelComplete();
    void OnLevelFail();
    int PlayableIndex();
    bool InList(int index) const { return index >= 0 && index < CountLevels(); }

    engine::Ref<engine::GameObject> _levelPool;
    engine::Ref<Level> _currentLevel;
    engine::Subscriptions _levelOutcome;  // the live level's LevelComplete and LevelFail
    int _currentLevelIndex = 0;
    int _spawnedIndex = -1;  // the template of the live level
    engine::Scheduler::Id _pendingFailPanel = 0;  // the lose panel waiting out its delay, if any
};

// The level number the captions show: that of the level played for the saved index (the saved
// index itself when there is no handler to ask).
int LevelNumberToShow(const LevelHandler* handler);

}  // namespace game
