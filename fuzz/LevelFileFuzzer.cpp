// Any bytes as a level file: parsing and validation must either refuse the file with a message
// that names the place, or hand back a level that keeps the rules the game relies on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "game/content/JsonReader.h"
#include "game/content/LevelFile.h"

namespace {

// Calls abort directly instead of assert, so a broken rule still stops the run in builds that
// define NDEBUG.
void Require(bool condition) {
    if (!condition) std::abort();
}

void RequireFinite(float value) { Require(std::isfinite(value)); }
void RequireFinite(engine::Vec2 point) {
    RequireFinite(point.x);
    RequireFinite(point.y);
}

// Whatever the file said, the game gets finite numbers: an infinity here would reach the camera
// and the collision world.
void CheckFinite(const game::LevelData& level) {
    RequireFinite(level.viewCenter);
    RequireFinite(level.viewHeight);
    for (const auto& unit : level.units) RequireFinite(unit.at);
    for (const auto& toilet : level.toilets) RequireFinite(toilet.at);
    for (const auto& enemy : level.enemies) {
        RequireFinite(enemy.at);
        RequireFinite(enemy.radius);
        RequireFinite(enemy.speed);
    }
    // The loop walks pointers because an initializer list of the containers themselves would copy
    // all three.
    for (const auto* blocks : {&level.rocks, &level.walls, &level.blockers}) {
        for (const auto& block : *blocks) {
            RequireFinite(block.at);
            RequireFinite(block.size);
            RequireFinite(block.angle);
        }
    }
    for (const auto& car : level.cars) {
        RequireFinite(car.at);
        RequireFinite(car.to);
    }
    for (const auto& bee : level.bees) {
        RequireFinite(bee.at);
        RequireFinite(bee.to);
        RequireFinite(bee.duration);
    }
    for (const auto& gate : level.gates) {
        RequireFinite(gate.lever);
        RequireFinite(gate.at);
        RequireFinite(gate.size);
        RequireFinite(gate.angle);
    }
    for (const auto& guide : level.guides) {
        for (const auto& point : guide.route) RequireFinite(point);
    }
    for (const auto& line : level.solution) {
        for (const auto& point : line.line) RequireFinite(point);
    }
}

// Finiteness comes first because the comparisons below would let some bad values through: a
// viewHeight of infinity is still greater than 0.
void CheckAccepted(const game::LevelData& level) {
    CheckFinite(level);
    Require(!level.units.empty());
    Require(level.viewHeight > 0);
    std::set<int> seen;
    for (const auto& line : level.solution) {
        // The sign is tested before the cast to an unsigned type. With two units, 0 and 1 pass
        // while -1 and 2 abort.
        Require(line.unit >= 0 && static_cast<std::size_t>(line.unit) < level.units.size());
        // insert reports false in second when the number is already there, so two solution lines
        // for the same unit abort.
        Require(seen.insert(line.unit).second);
        Require(!line.line.empty());
    }
    for (const auto& car : level.cars) Require(car.duration > 0);
    for (const auto& bee : level.bees) Require(bee.duration > 0);
    // Two points are the least that make a segment to follow.
    for (const auto& guide : level.guides) Require(guide.route.size() >= 2);
}

}  // namespace

// Works in two stages that share one error object: text that does not parse never reaches
// LevelFile::Read. A refusal at either stage is a normal result as long as it left a message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built with an explicit size, because the input has no terminating zero and may contain zero
    // bytes.
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::DataError error;
    const auto document = game::JsonReader::Parse("fuzz.json", text, error);
    if (!document) {
        Require(!error.message.empty());
        return 0;
    }
    const auto level = game::LevelFile::Read("fuzz.json", *document, error);
    if (level) {
        CheckAccepted(*level);
    } else {
        Require(!error.message.empty() && !error.ToString().empty());
    }
    return 0;
}
