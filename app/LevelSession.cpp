#include "app/LevelSession.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderDevice.h"
#include "game/content/LevelFile.h"
#include "game/level/Level.h"
#include "platform/sdl/SdlMixerBackend.h"

namespace app {

namespace {
// A script's clock: its `at` times are seconds since the level was built, 1/60 s a frame.
constexpr int kScriptFramesPerSecond = 60;
}  // namespace

// scene_, input_ and statusLine_ are all built from runtime_, so it must stay declared before
// them. The runtime is handed input_, which wraps the caller's `input`, rather than `input`
// itself.
LevelSession::LevelSession(engine::InputSource& input, engine::RenderDevice* device)
    : art_(game::GameArt::Standard(game::AssetsRoot())),
      scene_(game::GameScene::Build(runtime_)),
      input_(runtime_, std::nullopt, kScriptFramesPerSecond, {}, &input),
      statusLine_(runtime_.world()) {
    runtime_.SetInputSource(&input_);
    runtime_.renderer().SetDevice(device);
    // Until the first frame is drawn the camera does not know the screen; the pointer needs it.
    if (device != nullptr) scene_.Camera()->SetScreenSize(device->width(), device->height());
    runtime_.audio().SetBackend(std::make_unique<platform::SdlMixerBackend>());
    StartMusic();
}

LevelSession::~LevelSession() = default;

void LevelSession::StartMusic() {
    auto& object = runtime_.world().CreateObject("Music");
    music_ = object.AddComponent<engine::AudioSource>();
    music_->clip = runtime_.audio().LoadClip(art_.music);
    music_->loop = true;
    music_->mixerGroup = "Music";
    // A clip that cannot be loaded is only logged; it does not stop the session from being built.
    if (!music_->clip) engine::Log::Error("No music: cannot load {0}", art_.music);
    music_->Play();
}

std::optional<game::DataError> LevelSession::Open(const std::string& path) {
    game::DataError error;
    auto data = game::LevelFile::Load(path, error);
    if (!data) return error;
    if (current_) retired_.push_back(std::move(current_));
    current_ = std::make_unique<game::LevelTemplate>(std::move(*data), art_);
    path_ = path;
    if (watching_) watch_.Watch(path_, now());
    Spawn();
    return std::nullopt;
}

void LevelSession::Rebuild() {
    if (current_) Spawn();
}

void LevelSession::Spawn() {
    game::Level* live = scene_.Spawn(*current_);
    outcome_ = Outcome::Undecided;
    outcomeTime_ = 0.0;
    SetStatus("");
    liveOutcome_.Clear();
    if (live != nullptr) {
        liveOutcome_.Add(live->LevelComplete.Subscribe(this, &LevelSession::OnLevelComplete));
        liveOutcome_.Add(live->LevelFail.Subscribe(this, &LevelSession::OnLevelFail));
    }
    input_.Restart();
}

void LevelSession::SetScript(PointerScript script) { input_.SetScript(std::move(script)); }

void LevelSession::SetWatchingFile(bool watching) {
    // Before the first successful Open there is no path to watch, so only the flag is set, and
    // Open starts the watch.
    watching_ = watching;
    if (!watching) {
        watch_.Stop();
    } else if (!path_.empty()) {
        watch_.Watch(path_, now());
    }
}

void LevelSession::Frame(float seconds) {
    runtime_.Frame(seconds);
    // Cleared before the keys and the reload below: a template that Open retires further down must
    // last until the next runtime frame has run.
    retired_.clear();
    for (const engine::Key key : input_.keysPressed()) {
        if (key == kRestartKey) Rebuild();
    }
    if (watching_ && watch_.Changed(now())) ReloadChangedFile();
}

void LevelSession::ReloadChangedFile() {
    const std::string path = path_;
    if (const auto error = Open(path)) {
        engine::Log::Error("Keeping the last good level: {0}", error->ToString());
        SetStatus(error->ToString());
    }
}

game::Level* LevelSession::level() const { return scene_.LiveLevel(); }

double LevelSession::outcomeAge() const { return outcome_ == Outcome::Undecided ? 0.0 : now() - outcomeTime_; }

void LevelSession::OnLevelComplete() { Decide(Outcome::Complete, kCompleteText); }

void LevelSession::OnLevelFail() { Decide(Outcome::Fail, kFailText); }

void LevelSession::Decide(Outcome outcome, const char* text) {
    // The first event decides: a fail that follows a complete is ignored until Spawn sets the
    // outcome back to Undecided.
    if (outcome_ != Outcome::Undecided) return;
    outcome_ = outcome;
    outcomeTime_ = now();
    SetStatus(text);
}

void LevelSession::SetStatus(std::string text) { statusLine_.Show(text); }

}  // namespace app
