/*
 * Replays a level's stored solution so that benchmarks can time single frames of a walk in
 * progress. The constructor only keeps the level; Restart builds a new fixture from it, listens
 * for a loss and drags the lines. Restart therefore has to come before Frame or Chasing, which use
 * the fixture unchecked, while Walking simply answers false without one.
 */
#include "bench/BusyWalk.h"

#include <stdexcept>

#include "engine/render/Renderer.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitMovement.h"
#include "game/content/JsonReader.h"
#include "game/content/LevelFile.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/EnemyMovement.h"
#include "game/level/Level.h"

namespace bench {

namespace {
// Fast enough to keep the setup short, slow enough that the pointer reader samples every line
// as densely as a finger would.
constexpr float kDrawSpeed = 20.0f;
}  // namespace

std::string BusyWalk::LevelPath(const std::string& name) { return std::string(LOOLINES_BENCH_LEVELS) + "/" + name; }

game::LevelData BusyWalk::Load(const std::string& levelPath) {
    game::DataError error;
    auto level = game::LevelFile::Load(levelPath, error);
    // Load errors become exceptions, so a constructed BusyWalk always holds a loaded level.
    if (!level) throw std::runtime_error(error.ToString());
    return std::move(*level);
}

BusyWalk::BusyWalk(const std::string& levelPath, engine::RenderDevice* device) : BusyWalk(Load(levelPath), device) {}

BusyWalk::BusyWalk(game::LevelData level, engine::RenderDevice* device) : level_(std::move(level)), device_(device) {
    // Only the number of lines is compared, not which unit each one names.
    if (level_.solution.size() != level_.units.size()) throw std::runtime_error(level_.name + ": needs a line for every character");
}

BusyWalk::~BusyWalk() = default;

void BusyWalk::Restart() {
    play_.reset();  // the old runtime goes first: two live levels would only cost memory
    play_ = std::make_unique<testing_support::PlayFixture>(testing_support::PlayFixture::MadeInCode{}, level_);
    play_->runtime().renderer().SetDevice(device_);
    lost_ = false;
    // Subscribing before the drags means that a loss while the lines are still being drawn is
    // recorded too.
    play_->level().LevelFail.Add(this, [this] { lost_ = true; });
    // Each drag uses the points alone, so the character is whichever one the line starts on.
    for (const auto& line : level_.solution) play_->Drag(line.line, kDrawSpeed);
}

void BusyWalk::Frame() { play_->Frames(1); }

bool BusyWalk::Walking() {
    if (!play_ || play_->level().OutcomeDecided()) return false;
    // One character that has stopped, or is gone, is enough to end the walk.
    for (const auto& unit : *play_->level().Units()) {
        const game::UnitMovement* movement = unit ? unit->UnitMovement() : nullptr;
        if (movement == nullptr || !movement->IsWalking()) return false;
    }
    return true;
}

int BusyWalk::Chasing() {
    int chasing = 0;
    for (const auto& enemy : *play_->level().Enemies()) {
        const game::EnemyMovement* movement = enemy ? enemy->Movement() : nullptr;
        // An enemy counts only while its movement is enabled and has a target.
        if (movement != nullptr && movement->enabled() && movement->Target() != nullptr) ++chasing;
    }
    return chasing;
}

}  // namespace bench
