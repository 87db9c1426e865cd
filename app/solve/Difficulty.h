#pragma once

#include <string>

#include "app/solve/Solver.h"
#include "game/content/LevelData.h"

namespace app {

class CandidateRunner;

// A level's difficulty figure: of the first kLineSets line sets a player might try, the share
// that lose. The line sets are the solver's routes (around obstacles, over levers, through
// detours) combined cheapest first, as its search combines them but with nothing dropped for
// meeting on the way (that is what a player finds out by playing); each is played once, line set
// k released at the k-th of the solver's release moments in turn when cars or bees move.
// `loolines solve --write` stores it in the level file with the fingerprint of the layout it was
// worked out for, and of the solver's revision, so that `check` can tell a figure that no longer
// fits the level.
class Difficulty {
public:
    static constexpr int kLineSets = 40;
    // Raised whenever a change to the solver changes the line sets it tries.
    static constexpr int kSolverRevision = 1;

    enum class Standing { Unmeasured, Current, Stale };

    static game::LevelData::Difficulty Measure(const game::LevelData& level, const Solver::Routes& routes, CandidateRunner& runner);
    // 16 hexadecimal digits over everything that decides play (not the name, guides or solution).
    static std::string Fingerprint(const game::LevelData& level);
    static Standing Of(const game::LevelData& level);
    // "difficulty 31/40 lost"
    static std::string Text(const game::LevelData::Difficulty& figure);
    // The stored value as level files hold it.
    static std::string Json(const game::LevelData::Difficulty& figure);
};

}  // namespace app
