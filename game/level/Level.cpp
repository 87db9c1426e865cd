#include "game/level/Level.h"

#include "engine/core/GameObject.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitCollisionHandler.h"
#include "game/characters/UnitEditor.h"
#include "game/characters/UnitMovement.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/Guide.h"
#include "game/level/HitMarks.h"

namespace game {

void Level::OnEnable() {
    _eventAlreadyIsHappened = false;
    _hitMarks = gameObject().GetComponent<HitMarks>();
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
    MarkTheHit();
    for (const auto& unit : *_units) {
        if (unit) unit->StopMove();
    }
    StopEnemies();
    if (!_eventAlreadyIsHappened) {
        LevelFail.Raise();
        _eventAlreadyIsHappened = true;
    }
}

// The contact is noted by the character before it reports, so the first one found is one of
// those that lost the level in this step.
void Level::MarkTheHit() {
    for (const auto& unit : *_units) {
        const UnitCollisionHandler* handler = unit ? unit->CollisionHandler() : nullptr;
        if (handler == nullptr || !handler->FirstHit()) continue;
        const UnitCollisionHandler::Hit& hit = *handler->FirstHit();
        _lossCause = hit.cause;
        if (_hitMarks) _hitMarks->Mark({hit.at, hit.otherAt});
        return;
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

void Level::ShowChosenSkins() {
    for (UnitEditor* editor : gameObject().GetComponentsInChildren<UnitEditor>(true)) editor->ShowChosenSkin();
}

}  // namespace game
