/*
 * Drives a LevelSession through a list of levels. Start opens the saved one, and Update, called
 * after each frame, acts on the session's outcome and its age. Both go through OpenFrom, which
 * passes over levels that fail to open.
 */
#include "app/IndexPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "app/LevelSession.h"
#include "engine/log/Log.h"
#include "game/level/LevelIndexSaver.h"

namespace app {

IndexPlayer::IndexPlayer(LevelSession& session, std::vector<std::string> levels)
    : session_(session), levels_(std::move(levels)) {
    // Later code relies on this: Next divides by the count, and the clamp in Start needs an upper
    // bound of at least 0.
    if (levels_.empty()) throw std::invalid_argument("an index of no levels");
}

// With ten levels a saved 12 opens position 9, and -1 opens 0.
void IndexPlayer::Start() { OpenFrom(std::clamp(game::LevelIndexSaver::LoadLevel(), 0, levelCount() - 1)); }

void IndexPlayer::OpenFrom(int position) {
    std::string firstFault;
    // Each level is tried at most once, wrapping at the end: from 8 of ten the order is 8, 9, 0
    // and on to 7.
    for (int tried = 0; tried < levelCount(); ++tried, position = Next(position)) {
        const auto error = session_.Open(levels_[static_cast<std::size_t>(position)]);
        if (!error) {
            position_ = position;
            engine::Log::Info("Level {0} of {1}: {2}", position + 1, levelCount(), levels_[static_cast<std::size_t>(position)]);
            return;
        }
        // A shipped level that does not open is a fault for `loolines check`; the player goes on.
        engine::Log::Error("Skipping level {0}: {1}", position + 1, error->ToString());
        if (firstFault.empty()) firstFault = error->ToString();
    }
    throw std::runtime_error("no level of the index can be opened: " + firstFault);
}

void IndexPlayer::Update() {
    switch (session_.outcome()) {
        case LevelSession::Outcome::Undecided:
            // Re-arms saving, so the win of the next attempt is stored once, not on each frame of
            // the pause.
            winSaved_ = false;
            return;
        case LevelSession::Outcome::Complete:
            // Saved at once, so that quitting during the pause does not lose the win.
            if (!winSaved_) game::LevelIndexSaver::SaveLevel(Next(position_));
            winSaved_ = true;
            if (session_.outcomeAge() >= kPauseAfterWin) OpenFrom(Next(position_));
            return;
        case LevelSession::Outcome::Fail:
            if (session_.outcomeAge() >= kPauseAfterLoss) session_.Rebuild();
            return;
    }
}

}  // namespace app
