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
    struct UnitSpec {
        engine::Vec2 at;
        Gender gender = Gender::Male;
    };
    struct ToiletSpec {
        engine::Vec2 at;
        ToiletGender gender = ToiletGender::Universal;
        ToiletType type = ToiletType::Toilet;
    };
    struct EnemySpec {
        engine::Vec2 at;
        float radius = 2.0f;
        float speed = 1.0f;
    };
    struct BlockSpec {  // rocks, walls and blockers
        engine::Vec2 at;
        engine::Vec2 size{1, 1};
        float angle = 0.0f;
        bool blocksDrawing = false;
    };
    struct CarSpec {
        engine::Vec2 at;
        engine::Vec2 to;
        int duration = 1;
    };
    struct BeeSpec {
        engine::Vec2 at;
        engine::Vec2 to;
        float duration = 1.0f;
    };
    struct GateSpec {
        ColorType color = ColorType::red;
        engine::Vec2 lever;
        engine::Vec2 at;
        engine::Vec2 size{3, 0.5f};
        float angle = 0.0f;
    };
    struct GuideSpec {
        ColorType color = ColorType::yellow;
        std::vector<engine::Vec2> route;
    };
    struct SolutionLine {
        int unit = 0;
        std::vector<engine::Vec2> line;
    };

    std::string file;  // where it was read from, for messages
    std::string name;
    engine::Vec2 viewCenter{0, 0};
    float viewHeight = 16.0f;
    bool guidesEnabledOnStart = false;
    std::vector<UnitSpec> units;
    std::vector<ToiletSpec> toilets;
    std::vector<EnemySpec> enemies;
    std::vector<BlockSpec> rocks;
    std::vector<BlockSpec> walls;
    std::vector<BlockSpec> blockers;
    std::vector<CarSpec> cars;
    std::vector<BeeSpec> bees;
    std::vector<GateSpec> gates;
    std::vector<GuideSpec> guides;
    std::vector<SolutionLine> solution;
};

}  // namespace game
