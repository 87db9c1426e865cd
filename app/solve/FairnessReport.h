#pragma once

#include <string>
#include <vector>

#include "app/solve/CandidateRunner.h"
#include "game/content/LevelData.h"

namespace app {

// How forgiving a winning solution is. Timing: the share of release moments, spread over one
// cycle of the level's cars and bees, at which the same lines still win (enemies start at the
// release, so they do not shift with it). Room: how far the lines can bend sideways, one line at
// a time, before the level is lost.
class FairnessReport {
public:
    static constexpr int kMoments = 40;
    static constexpr double kMostRoom = 1.0;

    struct Figures {
        int wonMoments = 0;
        int moments = 0;  // 0: nothing in the level moves with time
        double cycle = 0.0;
        double room = 0.0;
    };

    // Seconds after which every car and bee is where it was; 0 when the level has none.
    static double Cycle(const game::LevelData& level);
    // Wins at release moments delay = k * cycle / moments, k = 0 .. moments - 1 (empty when untimed).
    static std::vector<bool> TimingWins(const game::LevelData& level, CandidateRunner& runner, int moments = kMoments);
    static double Room(const game::LevelData& level, CandidateRunner& runner);
    // Whether every line, bent `offset` to either side one at a time, still wins. `tryFirst` names
    // the bend (line and side, as 2 * line + side) to play first, and is set to the one that lost:
    // a search for the room plays a bend that lost at one offset first at the next.
    static bool Holds(const game::LevelData& level, CandidateRunner& runner, float offset);
    static bool Holds(const game::LevelData& level, CandidateRunner& runner, float offset, std::size_t& tryFirst);
    // The share of winning moments (1 when untimed).
    static double Share(const std::vector<bool>& wins);
    static Figures Measure(const game::LevelData& level, CandidateRunner& runner);
    // "timing 22/40 won, room 0.45", or "timing untimed, room 0.45".
    static std::string Text(const Figures& figures);
    // Inner points moved `offset` along the line's normal (a straight line gets a middle point);
    // points on the character stay, as moving them does not change the walk.
    static std::vector<engine::Vec2> Bent(const std::vector<engine::Vec2>& line, float offset);
};

}  // namespace app
