/*
 * Plays one level for tests in fixed frames of 1/60 s. Each pointer action turns a world position
 * into screen coordinates, fills in a PlatformFrame and passes it to Step, which queues it and
 * runs one runtime frame; drags and waits are built from such frames. The last pointer position is
 * remembered so that idle frames leave the pointer where it was. WatchEvents has to be called
 * before the action under test, since the journal records only what happens after it.
 */
#include "tests/support/PlayFixture.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitMovement.h"
#include "game/content/GameArt.h"
#include "game/content/LevelFile.h"
#include "game/level/Level.h"
#include "game/level/Line.h"
#include "game/level/SpawnerLines.h"

namespace testing_support {

namespace {
// The JSON is taken by value, so adding the format leaves the caller's copy alone. A level the
// reader rejects throws with the reader's message, so a bad fixture fails at construction.
game::LevelData Parse(nlohmann::json level) {
    if (!level.contains("format")) level["format"] = 1;
    game::DataError error;
    auto data = game::LevelFile::Read("fixture.json", level, error);
    if (!data) throw std::runtime_error(error.ToString());
    return *data;
}
}  // namespace

PlayFixture::PlayFixture(nlohmann::json level) : PlayFixture(MadeInCode{}, Parse(std::move(level))) {}

PlayFixture::PlayFixture(MadeInCode, game::LevelData level) : scene_(game::GameScene::Build(runtime_)) {
    runtime_.SetInputSource(&input_);
    // Screen() converts through this camera, so its size must be set before the first pointer
    // action.
    scene_.Camera()->SetScreenSize(1080, 1920);
    template_ = std::make_unique<game::LevelTemplate>(std::move(level), game::GameArt::Standard(game::AssetsRoot()));
    level_ = scene_.Spawn(*template_);
    // A frame of zero length lets the runtime process the new level without any game time passing.
    runtime_.Frame(0.0f);
}

game::Unit& PlayFixture::unit(std::size_t index) { return *level_->Units()->at(index); }

std::size_t PlayFixture::LineCount() {
    return scene_.SpawnerLines()->gameObject().GetComponentsInChildren<game::Line>().size();
}

engine::Vec3 PlayFixture::Screen(engine::Vec2 at) const { return scene_.Camera()->WorldToScreenPoint({at.x, at.y, 0}); }

void PlayFixture::Step(engine::PlatformFrame frame) {
    input_.Queue(frame);
    runtime_.Frame(kFrame);
}

void PlayFixture::Press(engine::Vec2 at) {
    pointer_ = Screen(at);
    engine::PlatformFrame frame;
    frame.pointer.Press(pointer_);
    Step(frame);
}

void PlayFixture::MoveTo(engine::Vec2 at) {
    pointer_ = Screen(at);
    // Position and held are set directly, because the button neither goes down nor up in this
    // frame.
    engine::PlatformFrame frame;
    frame.pointer.position = pointer_;
    frame.pointer.held = true;
    Step(frame);
}

void PlayFixture::Release(engine::Vec2 at) {
    pointer_ = Screen(at);
    engine::PlatformFrame frame;
    frame.pointer.Release(pointer_);
    Step(frame);
}

void PlayFixture::ReleaseAndPress(engine::Vec2 released, engine::Vec2 pressed) {
    pointer_ = Screen(pressed);
    engine::PlatformFrame frame;
    // The release is entered before the press, so the frame ends with the pointer down at the new
    // point, which is also the one remembered.
    frame.pointer.Release(Screen(released));
    frame.pointer.Press(pointer_);
    Step(frame);
}

void PlayFixture::Tap(engine::Vec2 at) {
    pointer_ = Screen(at);
    engine::PlatformFrame frame;
    frame.pointer.Tap(pointer_);
    Step(frame);
}

void PlayFixture::Drag(const std::vector<engine::Vec2>& points, float speed) {
    // The list must not be empty. With a single point the loop below does nothing and the drag is
    // a press, a rest and a release in one place.
    Press(points.front());
    const float stepLength = speed * kFrame;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const engine::Vec2 a = points[i - 1];
        const engine::Vec2 b = points[i];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // Rounded up so that no step is faster than asked. At the default speed a frame covers
        // about 0.167 units, so a segment of 1.1 units takes 7 steps of about 0.157. The minimum
        // of 1 gives two equal points a frame as well.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / stepLength)));
        for (int s = 1; s <= steps; ++s) {
            const float f = static_cast<float>(s) / static_cast<float>(steps);
            MoveTo({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
        }
    }
    MoveTo(points.back());  // one frame at rest, so the last physics step samples the end
    Release(points.back());
}

void PlayFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Only the position is filled in, so these frames stand for a pointer that is not held
        // down.
        engine::PlatformFrame frame;
        frame.pointer.position = pointer_;
        Step(frame);
    }
}

// Rounded to the nearest whole frame: 0.25 s plays 15 frames, and less than half a frame plays
// none.
void PlayFixture::Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

void PlayFixture::WatchEvents() {
    for (std::size_t i = 0; i < level_->Units()->size(); ++i) {
        game::Unit& u = unit(i);
        // The outer lambda binds the event's name and returns the handler. Index and name are
        // captured by value, because the handlers run after this loop has ended.
        auto note = [this, i](const char* name) {
            return [this, i, name] { journal_.push_back(std::string(name) + " " + std::to_string(i)); };
        };
        u.WasCollision.Add(this, note("WasCollision"));
        u.StartedMovement.Add(this, note("StartedMovement"));
        u.StoppedMovement.Add(this, note("StoppedMovement"));
        u.ArrivedOnToilet.Add(this, note("ArrivedOnToilet"));
        u.ArrivedOnCabine.Add(this, note("ArrivedOnCabine"));
        // This event belongs to the unit's movement component but is noted under the unit's own
        // index.
        u.UnitMovement()->IsReached.Add(this, note("IsReached"));
    }
    level_->LevelComplete.Add(this, [this] { journal_.push_back("LevelComplete"); });
    level_->LevelFail.Add(this, [this] { journal_.push_back("LevelFail"); });
}

// The JSON library reads a list of string-keyed pairs as an object and the two plain numbers as an
// array, giving "at": [x, y].
nlohmann::json UnitAt(float x, float y, const char* gender) { return {{"at", {x, y}}, {"gender", gender}}; }

nlohmann::json ToiletAt(float x, float y, const char* gender, const char* type) {
    return {{"at", {x, y}}, {"gender", gender}, {"type", type}};
}

}  // namespace testing_support
