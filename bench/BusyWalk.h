#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/content/LevelData.h"
#include "tests/support/PlayFixture.h"

namespace engine {
class RenderDevice;
}

namespace bench {

// A level file played through the real pointer: its stored solution is drawn line by line, so
// that every character walks and every armed enemy chases. Frames are then stepped one at a time
// for measuring; Restart() plays the level again from a fresh copy once the walk is over.
class BusyWalk {
public:
    // `device` (not owned) draws every frame; nullptr measures without drawing.
    explicit BusyWalk(const std::string& levelPath, engine::RenderDevice* device = nullptr);
    explicit BusyWalk(game::LevelData level, engine::RenderDevice* device = nullptr);
    ~BusyWalk();

    // Builds the level again and draws every line; afterwards everybody walks.
    void Restart();
    void Frame();

    // True while every character walks and the level is undecided.
    bool Walking();
    bool Lost() const { return lost_; }
    // Enemies running after a character now.
    int Chasing();
    std::size_t EnemyCount() const { return level_.enemies.size(); }

    static std::string LevelPath(const std::string& name);

private:
    static game::LevelData Load(const std::string& levelPath);

    game::LevelData level_;
    engine::RenderDevice* device_;
    std::unique_ptr<testing_support::PlayFixture> play_;
    bool lost_ = false;
};

}  // namespace bench
