/*
 * Builds a level of any size from identical cells, each with one character, toilet, enemy, car and
 * bee, laid out in a grid centred on the origin. The stored solution makes it playable by
 * BusyWalk.
 */
#include "bench/ScalingLevel.h"

#include <algorithm>
#include <string>

namespace bench {

namespace {
constexpr float kColumn = 3.0f;  // apart enough that neighbours' enemies, cars and bees never meet
// A cell reaches from y - 12.5 (bee) to y + 9 (car), which leaves 4.5 between rows.
constexpr float kRow = 26.0f;
constexpr int kPerRow = 8;
}  // namespace

game::LevelData ScalingLevel(int count) {
    game::LevelData level;
    level.name = "Scaling: " + std::to_string(count) + " of each";
    // Rounds up, so 9 characters take 2 rows.
    const int rows = (count + kPerRow - 1) / kPerRow;
    const int columns = std::min(count, kPerRow);
    // The larger need wins: 8 characters in one row need 30 for height but 28 * 16 / 9, about
    // 49.8, for width.
    level.viewHeight = std::max(static_cast<float>(rows) * kRow + 4.0f, (static_cast<float>(columns) * kColumn + 4.0f) * 16.0f / 9.0f);
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i % kPerRow) - static_cast<float>(columns - 1) / 2.0f) * kColumn;
        const float y = -(static_cast<float>(i / kPerRow) - static_cast<float>(rows - 1) / 2.0f) * kRow;
        const bool even = i % 2 == 0;
        level.units.push_back({{x, y - 6}, even ? game::Gender::Male : game::Gender::Female});
        level.toilets.push_back({{x, y + 6}, game::ToiletGender::Universal, even ? game::ToiletType::Toilet : game::ToiletType::Cabine});
        level.enemies.push_back({{x, y - 10}, 4.2f, 1.0f});
        level.cars.push_back({{x - 0.5f, y + 9}, {x + 0.5f, y + 9}, 2});
        level.bees.push_back({{x - 0.5f, y - 12.5f}, {x + 0.5f, y - 12.5f}, 1.0f});
        // A straight line up the column joins each character to its own toilet.
        level.solution.push_back({i, {{x, y - 6}, {x, y + 6}}});
    }
    return level;
}

}  // namespace bench
