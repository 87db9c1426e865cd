#pragma once

#include <string>

namespace game {

// One player's leaderboard record, for a leaderboard that nothing fills.
class PlayerInfoLeaderboard {
public:
    PlayerInfoLeaderboard() = default;
    PlayerInfoLeaderboard(std::string name, int score) : Name(std::move(name)), Score(score) {}

    void Init(const std::string& name, int score);

    std::string Name = "Anonymous";
    int Score = 97;
};

}  // namespace game
