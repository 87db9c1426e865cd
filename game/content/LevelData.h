#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/characters/Gender.h"
#include "game/hazards/ColorType.h"

namespace game {

// A level as its file describes it, in world units on the x-y plane. Index i of `units` is
// character i everywhere (trace, solution).
struct LevelData {
    struct UnitEntry {
        engine::Vec2 at;
        Gender gender = Gender::Male;
    };
    struct ToiletEntry {
        engine::Vec2 at;
        ToiletGender gender = ToiletGender::Universal;
        ToiletType type = ToiletType::Toilet;
    };
    struct EnemyEntry {
        engine::Vec2 at;
        float radius = 2.0f;
        float speed = 1.0f;
    };
    struct BlockEntry {  // rocks, walls and blockers
        engine::Vec2 at;
        engine::Vec2 size{1, 1};
        float angle = 0.0f;
        // One entry type serves three lists, so a level file does not get this default: LevelFile
        // passes false for rocks and true for walls and blockers.
        bool blocksDrawing = false;
    };
    struct CarEntry {
        engine::Vec2 at;
        engine::Vec2 to;
        int duration = 1;
    };
    struct BeeEntry {
        engine::Vec2 at;
        engine::Vec2 to;
        float duration = 1.0f;
    };
    struct GateEntry {
        ColorType color = ColorType::red;
        engine::Vec2 lever;
        engine::Vec2 at;
        engine::Vec2 size{3, 0.5f};
        float angle = 0.0f;
    };
    struct GuideEntry {
        ColorType color = ColorType::yellow;
        std::optional<int> unit;  // a character's guide, in that character's line colour (then `color` is not used)
        std::vector<engine::Vec2> route;
    };
    struct SolutionLine {
        // LevelFile refuses an index outside `units` and a second line for the same character.
        int unit = 0;
        std::vector<engine::Vec2> line;
    };
    // The solver's difficulty figure, stored by `loolines solve --write` with the fingerprint of
    // the layout it was worked out for: `lost` of the `of` line sets it tried lose.
    struct Difficulty {
        int lost = 0;
        int of = 0;
        std::string layout;
    };

    std::string file;  // where it was read from, for messages
    std::string name;
    engine::Vec2 viewCenter{0, 0};
    float viewHeight = 16.0f;
    bool guidesEnabledOnStart = false;
    // The level's point is going round the side of its field: the side-route check lets a route
    // along the inside of a side win it.
    bool goesRound = false;
    std::vector<UnitEntry> units;
    std::vector<ToiletEntry> toilets;
    std::vector<EnemyEntry> enemies;
    std::vector<BlockEntry> rocks;
    std::vector<BlockEntry> walls;
    std::vector<BlockEntry> blockers;
    std::vector<CarEntry> cars;
    std::vector<BeeEntry> bees;
    std::vector<GateEntry> gates;
    std::vector<GuideEntry> guides;
    std::vector<SolutionLine> solution;
    std::optional<Difficulty> difficulty;
};

}  // namespace game
