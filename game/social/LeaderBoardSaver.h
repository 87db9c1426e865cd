#pragma once

namespace game {

// The key a leaderboard score would be kept under; nothing is ever stored there.
class LeaderBoardSaver {
public:
    static constexpr const char* LeaderBoardScore = "LeaderBoardScore";

    static void AddScoreLeaderBoard();
};

}  // namespace game
