#include "game/level/Level.h"

#include "engine/core/GameObject.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitMovement.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/Guide.h"

namespace game {

void Level::OnEnable() {
    _eventAlreadyIsHappened = false;
    const auto guides = gameObject().GetComponentsInChildren<Guide>();
    const auto units = gameObject().GetComponentsInChildren<Unit>();
    const auto enemies = gameObject().GetComponentsInChildren<Enemy>();
    // Gathering appends: the lists are never cleared during the level's life.
    _guides.insert(_guides.end(), guides.begin(), guides.end());
    _units->insert(_units->end(), units.begin(), units.end());
    for (const auto& unit : *_units) {
        if (!unit) continue;
        if (unit->UnitMovement() != nullptr) Subscribe(unit->UnitMovement()->IsReached, &Level::AddReachedUnit);
        Subscribe(unit->WasCollision, &Level::LoseLevel);
    }
    _enemies->insert(_enemies->end(), enemies.begin(), enemies.end());
    if (!_guidesEnabledOnStart) {
        for (const auto& guide : _guides) {
            if (guide) guide->gameObject().SetActive(false);
        }
    }
}

void Level::AddReachedUnit() {
    ++_reachedIndex;
    // Equality, not "at least": only the report that makes the count complete wins the level.
    if (_reachedIndex != static_cast<int>(_units->size())) return;
    for (const auto& unit : *_units) {
        if (unit) unit->OnPathComplete();
    }
    StopEnemies();
    if (!_eventAlreadyIsHappened) {
        LevelComplete.Raise();
        _eventAlreadyIsHappened = true;
    }
}

// Once: every contact of every character reports here, and a pile of N characters meets in
// N * N contacts.
void Level::LoseLevel() {
    if (_lost) return;
    _lost = true;
    for (const auto& unit : *_units) {
        if (unit) unit->StopMove();
    }
    StopEnemies();
    if (!_eventAlreadyIsHappened) {
        LevelFail.Raise();
        _eventAlreadyIsHappened = true;
    }
}

void Level::StopEnemies() {
    for (const auto& enemy : *_enemies) {
        if (enemy) enemy->StopMove();
    }
}

void Level::ShowGuides() {
    for (const auto& guide : _guides) {
        if (guide) guide->gameObject().SetActive(true);
    }
}

}  // namespace game
