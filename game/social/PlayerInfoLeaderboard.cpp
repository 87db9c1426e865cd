/*
 * Logs a record's new name and score, then overwrites both fields with them.
 */
#include "game/social/PlayerInfoLeaderboard.h"

#include "engine/log/Log.h"

namespace game {

void PlayerInfoLeaderboard::Init(const std::string& name, int score) {
    engine::Log::Info("Init name = {0} score = {1}", name, score);
    Name = name;
    Score = score;
}

}  // namespace game
