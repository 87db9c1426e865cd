#pragma once

#include <string>
#include <vector>

namespace app {

class LevelSession;

// The levels of an index one after another, as `loolines play` runs them until the game has its
// own menus: it starts at the saved position, and a win saves the next position (the first after
// the last) and moves on after a short pause; a loss builds the same level again after a
// shorter one.
class IndexPlayer {
public:
    static constexpr double kPauseAfterWin = 1.5;
    static constexpr double kPauseAfterLoss = 1.0;

    // `levels` are the paths of the index, in order, at least one.
    IndexPlayer(LevelSession& session, std::vector<std::string> levels);

    // Opens the saved level (a saved position outside the index counts as the nearest end).
    // Throws std::runtime_error when no level of the index can be opened.
    void Start();
    // After every frame.
    void Update();

    int position() const { return position_; }
    int levelCount() const { return static_cast<int>(levels_.size()); }

private:
    // Opens the level at `position`, or the first after it that opens.
    void OpenFrom(int position);
    int Next(int position) const { return (position + 1) % levelCount(); }

    LevelSession& session_;
    std::vector<std::string> levels_;
    int position_ = 0;
    bool winSaved_ = false;
};

}  // namespace app
