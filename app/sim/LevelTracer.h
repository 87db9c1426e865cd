#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "app/sim/TraceWriter.h"

namespace game {
class Bang;
class Enemy;
class Unit;
}  // namespace game

namespace app {

// Sits on the level root ahead of the Level itself, so that it hears each event before the
// level reacts to it: the trace then reads in the order things happened.
class LevelTracer : public engine::Behaviour {
public:
    explicit LevelTracer(TraceWriter& trace) : trace_(trace) {}

    enum class Outcome { Undecided, Complete, Fail };
    Outcome outcome() const { return outcome_; }
    double outcomeTime() const { return outcomeTime_; }

    const std::vector<engine::Ref<game::Unit>>& Units() const { return units_; }
    const std::vector<engine::Ref<game::Enemy>>& Enemies() const { return enemies_; }

    // Reports what shows only in state (detections, explosions); the simulator calls it after
    // every frame, so each report carries the frame it happened in.
    void Poll();

    static const char* OutcomeName(Outcome outcome);
    // The level as the trace's summary gives it: "outcome", then "units" and "enemies" where
    // they stand now.
    nlohmann::ordered_json Summary() const;

    void OnEnable() override;

private:
    void WatchUnit(game::Unit& unit, int index);
    void WatchLevel();
    void ReportDetections();
    void ReportExplosions();
    // New objects are looked at once, when they are made: scanning the scene every frame for
    // explosions cost more than the rest of the frame.
    void WatchForExplosions(engine::GameObject& root);

    TraceWriter& trace_;
    std::vector<engine::Ref<game::Unit>> units_;
    std::vector<engine::Ref<game::Enemy>> enemies_;
    std::vector<bool> detected_;
    std::vector<engine::Ref<game::Bang>> explosionsToReport_;
    Outcome outcome_ = Outcome::Undecided;
    double outcomeTime_ = 0.0;
};

}  // namespace app
