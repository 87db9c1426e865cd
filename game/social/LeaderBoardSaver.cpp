#include "game/social/LeaderBoardSaver.h"

namespace game {

// No leaderboard service is connected: there is no score to add.
void LeaderBoardSaver::AddScoreLeaderBoard() {}

}  // namespace game
