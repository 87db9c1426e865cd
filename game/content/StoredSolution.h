#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/content/LevelData.h"

namespace game {

// The solution stored with a level file, carried on the root of every live copy so that a tool
// driving the whole game (a session's `solve`) can replay the level in play without knowing
// which file it came from.
class StoredSolution : public engine::Behaviour {
public:
    explicit StoredSolution(std::vector<LevelData::SolutionLine> lines) : lines_(std::move(lines)) {}

    const std::vector<LevelData::SolutionLine>& Lines() const { return lines_; }

private:
    std::vector<LevelData::SolutionLine> lines_;
};

}  // namespace game
