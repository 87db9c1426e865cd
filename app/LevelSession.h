#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FileWatch.h"
#include "app/session/ScriptedPlayer.h"
#include "app/StatusLine.h"
#include "app/sim/PointerScript.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/runtime/Platform.h"
#include "engine/runtime/Runtime.h"
#include "game/content/GameArt.h"
#include "game/scenes/GameScene.h"
#include "game/content/JsonReader.h"
#include "game/scenes/LevelTemplate.h"

namespace engine {
class AudioSource;
class RenderDevice;
}  // namespace engine

namespace game {
class Level;
}

namespace app {

// One level at a time in a running game, for `loolines try` and `loolines play`: the runtime with
// the game scene, real sound and a looping music track, the template of the current level file,
// the outcome of the live copy, and a line of text on screen that says how it went. R rebuilds the
// level; a watched file that is saved again is read again, and a broken save leaves the last good
// level running with the fault on screen.
class LevelSession {
public:
    enum class Outcome { Undecided, Complete, Fail };
    static constexpr const char* kCompleteText = "Level complete!";
    static constexpr const char* kFailText = "Level lost \u2014 R to retry";
    static constexpr engine::Key kRestartKey = engine::KeyFor('r');

    // Frames come from `input` (the window; a script in tests); `device` may be null to draw
    // nothing. Both must outlive the session.
    LevelSession(engine::InputSource& input, engine::RenderDevice* device);
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // Reads and builds a level file. A file that cannot be used changes nothing: whatever level
    // runs keeps running, and the fault comes back.
    std::optional<game::DataError> Open(const std::string& path);
    // A fresh copy of the current level: characters at their start, no lines, undecided.
    void Rebuild();
    // The pointer follows the script rather than the input; it starts over with every build.
    void SetScript(PointerScript script);
    void SetWatchingFile(bool watching);

    // One frame of the given length, then the keys (R rebuilds) and the watched file.
    void Frame(float seconds);

    engine::Runtime& runtime() { return runtime_; }
    game::GameScene& scene() { return scene_; }
    game::Level* level() const;
    const std::string& path() const { return path_; }
    const std::vector<engine::Key>& keysPressed() const { return input_.keysPressed(); }

    Outcome outcome() const { return outcome_; }
    // Unscaled seconds since the outcome was decided; 0 while undecided.
    double outcomeAge() const;

    // The line of text on screen; empty shows nothing.
    const std::string& status() const { return statusLine_.shown(); }
    void SetStatus(std::string text);

private:
    void Spawn();
    void ReloadChangedFile();
    void StartMusic();
    void OnLevelComplete();
    void OnLevelFail();
    void Decide(Outcome outcome, const char* text);
    double now() const { return runtime_.time().unscaledTime; }

    game::GameArt art_;
    // Templates are declared before the runtime, so they outlive the world: a live copy refers to
    // its template until it is gone. A replaced one waits in retired_ for the frame that removes
    // its copy.
    std::unique_ptr<game::LevelTemplate> current_;
    std::vector<std::unique_ptr<game::LevelTemplate>> retired_;
    engine::Runtime runtime_;
    game::GameScene scene_;
    ScriptedPlayer input_;
    engine::Ref<engine::AudioSource> music_;
    std::string path_;
    FileWatch watch_;
    bool watching_ = false;
    Outcome outcome_ = Outcome::Undecided;
    engine::Subscriptions liveOutcome_;  // the live level's LevelComplete and LevelFail
    double outcomeTime_ = 0.0;
    StatusLine statusLine_;
};

}  // namespace app
