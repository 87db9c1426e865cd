#include "app/sim/LevelTracer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitMovement.h"
#include "game/hazards/Bang.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/EnemyMovement.h"
#include "game/hazards/Gates.h"
#include "game/hazards/Lever.h"
#include "game/level/Level.h"

namespace app {

void LevelTracer::OnEnable() {
    // The same gathering order as the level's, so index i here is character i there.
    int index = 0;
    for (game::Unit* unit : gameObject().GetComponentsInChildren<game::Unit>()) {
        units_.emplace_back(unit);
        WatchUnit(*unit, index++);
    }
    for (game::Enemy* enemy : gameObject().GetComponentsInChildren<game::Enemy>()) enemies_.emplace_back(enemy);
    detected_.assign(enemies_.size(), false);
    int gateIndex = 0;
    for (game::Gates* group : gameObject().GetComponentsInChildren<game::Gates>()) {
        if (auto* lever = group->gameObject().GetComponentInChildren<game::Lever>()) {
            Subscribe(lever->_isTouch, [this, gateIndex] { trace_.Event("GateOpened", {{"gate", gateIndex}}); });
        }
        ++gateIndex;
    }
    WatchLevel();
    Subscribe(gameObject().world().Instantiated, &LevelTracer::WatchForExplosions);
}

void LevelTracer::WatchForExplosions(engine::GameObject& root) {
    // The explosions are only queued here, inactive ones included; their position is read when
    // ReportExplosions finds them active.
    for (game::Bang* bang : root.GetComponentsInChildren<game::Bang>(true)) explosionsToReport_.emplace_back(bang);
}

void LevelTracer::WatchUnit(game::Unit& unit, int index) {
    auto note = [this, index](const char* name) {
        return [this, index, name] { trace_.Event(name, {{"unit", index}}); };
    };
    Subscribe(unit.WasCollision, note("WasCollision"));
    Subscribe(unit.StartedMovement, note("StartedMovement"));
    Subscribe(unit.StoppedMovement, note("StoppedMovement"));
    Subscribe(unit.ArrivedOnToilet, note("ArrivedOnToilet"));
    Subscribe(unit.ArrivedOnCabine, note("ArrivedOnCabine"));
    if (unit.UnitMovement() != nullptr) Subscribe(unit.UnitMovement()->IsReached, note("IsReached"));
}

void LevelTracer::WatchLevel() {
    auto* level = gameObject().GetComponent<game::Level>();
    if (level == nullptr) return;
    auto decide = [this, level](Outcome outcome, const char* name) {
        return [this, outcome, name, at = engine::Ref<game::Level>(level)] {
            const auto cause = at && outcome == Outcome::Fail ? at->LossCause() : std::nullopt;
            if (cause) {
                trace_.Event(name, {{"cause", game::NameOf(*cause)}});
            } else {
                trace_.Event(name);
            }
            if (outcome_ != Outcome::Undecided) return;
            outcome_ = outcome;
            outcomeTime_ = trace_.time();
        };
    };
    Subscribe(level->LevelComplete, decide(Outcome::Complete, "LevelComplete"));
    Subscribe(level->LevelFail, decide(Outcome::Fail, "LevelFail"));
}

const char* LevelTracer::OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Complete: return "complete";
        case Outcome::Fail: return "fail";
        case Outcome::Undecided: return "undecided";
    }
    // Reached only by a value outside the enumeration, which the switch does not catch.
    return "undecided";
}

namespace {
nlohmann::ordered_json Where(const engine::Vec3& at) { return {TraceWriter::Rounded(at.x, 3), TraceWriter::Rounded(at.y, 3)}; }
}  // namespace

nlohmann::ordered_json LevelTracer::Summary() const {
    nlohmann::ordered_json units = nlohmann::ordered_json::array();
    for (const auto& unit : units_) {
        // Units that are gone leave no gap: without unit 0, unit 1 becomes the first entry, so a
        // place in this array need not match the "unit" number of the events.
        if (!unit) continue;
        auto* picture = unit->gameObject().GetComponent<engine::SpriteRenderer>();
        units.push_back({{"at", Where(unit->transform().position())},
                         {"hasLine", unit->PathAlreadyExist()},
                         {"visible", picture != nullptr && picture->enabled()}});
    }
    nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
    for (const auto& enemy : enemies_) {
        if (enemy) enemies.push_back({{"at", Where(enemy->transform().position())}});
    }
    nlohmann::ordered_json summary;
    summary["outcome"] = OutcomeName(outcome_);
    summary["units"] = units;
    summary["enemies"] = enemies;
    return summary;
}

void LevelTracer::Poll() {
    ReportDetections();
    ReportExplosions();
}

void LevelTracer::ReportDetections() {
    for (std::size_t i = 0; i < enemies_.size(); ++i) {
        // An enemy is reported once, for the first target a poll sees; a later change of target
        // writes nothing.
        if (detected_[i] || !enemies_[i] || enemies_[i]->Movement() == nullptr) continue;
        game::Unit* target = enemies_[i]->Movement()->Target();
        if (target == nullptr) continue;
        detected_[i] = true;
        // The place in `units_` is the unit number used by the other events. A target that is not
        // in the list gives the list's size, which is 2 for two units.
        const auto unit = std::find(units_.begin(), units_.end(), engine::Ref<game::Unit>(target)) - units_.begin();
        trace_.Event("Detected", {{"enemy", i}, {"unit", unit}});
    }
}

// An explosion is reported in the first poll that finds it in the scene, that is alive and active.
void LevelTracer::ReportExplosions() {
    // Returning true drops the entry: one that is gone leaves without a report, an inactive one
    // waits for a later poll, and an active one is reported and dropped, so it appears once.
    std::erase_if(explosionsToReport_, [this](const engine::Ref<game::Bang>& bang) {
        if (!bang) return true;
        if (!bang->gameObject().activeInHierarchy()) return false;
        const engine::Vec3 at = bang->transform().position();
        trace_.Event("Explosion", {{"at", {TraceWriter::Rounded(at.x, 3), TraceWriter::Rounded(at.y, 3)}}});
        return true;
    });
}

}  // namespace app
