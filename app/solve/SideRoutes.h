#pragma once

#include <string>
#include <vector>

#include "game/content/LevelData.h"

namespace app {

// Lines that go round a level instead of through it: from a character sideways to one side of
// the field, along that side to the height of its toilet and in. Along the inside (x = +/-4.3
// of the 9-unit width), and out past the edge and back (which the edge cuts off: what is left
// runs along the inside of the edge). Each character in turn goes round with the others on their
// stored lines, and everyone goes round at once, on every choice of sides for a few characters.
class SideRoutes {
public:
    enum class Way { Inside, Outside };
    struct Candidate {
        Way way = Way::Inside;
        std::string description;  // "character 1 along the inside of the left side"
        std::vector<game::LevelData::SolutionLine> lines;
    };

    // Inside, this far from the edge (x = +/-4.3 of a 9-wide field); outside, this far past it.
    static constexpr float kInset = 0.2f;
    static constexpr float kBeyond = 1.5f;
    // Up to this many characters, everyone going round tries every choice of sides.
    static constexpr std::size_t kMostEveryChoice = 3;

    static std::vector<Candidate> Of(const game::LevelData& level);

    // The toilet a character's stored line ends on (the nearest to its end), else the nearest
    // that accepts it; -1 when none does.
    static int ToiletOf(const game::LevelData& level, std::size_t unit);
    static std::vector<engine::Vec2> Round(const game::LevelData& level, std::size_t unit, int toilet, bool right, Way way);
};

}  // namespace app
