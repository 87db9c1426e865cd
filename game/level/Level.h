#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/characters/HitCause.h"
#include "game/level/UnitLists.h"

namespace game {

class Guide;
class HitMarks;

// The root of a live level: gathers its characters, enemies and guides as it is created,
// counts arrivals, stops everyone when the level is decided and reports the outcome once.
class Level : public engine::Behaviour {
public:
    explicit Level(bool guidesEnabledOnStart = false) : _guidesEnabledOnStart(guidesEnabledOnStart) {}

    engine::Event<> LevelComplete;
    engine::Event<> LevelFail;

    const SharedUnitList& Units() const { return _units; }
    const SharedEnemyList& Enemies() const { return _enemies; }
    const std::vector<engine::Ref<Guide>>& Guides() const { return _guides; }
    bool OutcomeDecided() const { return _eventAlreadyIsHappened; }
    // What the character whose contact lost the level ran into; nothing before a loss.
    std::optional<HitCause> LossCause() const { return _lossCause; }

    void ShowGuides();
    // Every character puts on the skin now chosen for its gender.
    void ShowChosenSkins();

    void OnEnable() override;

private:
    void AddReachedUnit();
    void LoseLevel();
    void StopEnemies();
    void MarkTheHit();

    SharedUnitList _units = std::make_shared<UnitList>();
    SharedEnemyList _enemies = std::make_shared<EnemyList>();
    std::vector<engine::Ref<Guide>> _guides;
    int _reachedIndex = 0;
    bool _eventAlreadyIsHappened = false;
    bool _lost = false;
    bool _guidesEnabledOnStart;
    std::optional<HitCause> _lossCause;
    engine::Ref<HitMarks> _hitMarks;
};

}  // namespace game
