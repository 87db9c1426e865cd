#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "game/scenes/GameScene.h"
#include "game/content/LevelData.h"
#include "game/scenes/LevelTemplate.h"
#include "platform/headless/ScriptedInput.h"

namespace game {
class Level;
class Line;
class Unit;
}  // namespace game

namespace testing_support {

// A live level in the real runtime, headless: real physics, tweens and lifecycle, with the
// pointer driven in world coordinates through the real MouseInput.
class PlayFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // `level` is the JSON of a level file; format 1 is added when missing.
    explicit PlayFixture(nlohmann::json level);
    // A level made in code, not checked against the file format's rules (benchmarks go beyond
    // the file's limits).
    struct MadeInCode {};
    PlayFixture(MadeInCode, game::LevelData level);

    engine::Runtime& runtime() { return runtime_; }
    game::GameScene& scene() { return scene_; }
    game::Level& level() { return *level_; }
    game::Unit& unit(std::size_t index);
    std::size_t LineCount();

    void Press(engine::Vec2 at);
    void MoveTo(engine::Vec2 at);
    void Release(engine::Vec2 at);
    // A release and a new press in one frame, as a quick re-tap or a second finger gives.
    void ReleaseAndPress(engine::Vec2 released, engine::Vec2 pressed);
    void Tap(engine::Vec2 at);
    // A drag through the points at the given speed, ending with a release on the last point.
    void Drag(const std::vector<engine::Vec2>& points, float speed = 10.0f);
    void Frames(int count = 1);
    void Seconds(double seconds);

    // Event journal: "<event> <unit index>" or "<event>" for the level's own.
    std::vector<std::string>& journal() { return journal_; }
    void WatchEvents();

private:
    void Step(engine::PlatformFrame frame);
    engine::Vec3 Screen(engine::Vec2 at) const;

    std::vector<std::string> journal_;  // declared first: the runtime's teardown may still write
    engine::Runtime runtime_;
    platform::ScriptedInput input_;
    game::GameScene scene_;
    std::unique_ptr<game::LevelTemplate> template_;
    game::Level* level_ = nullptr;
    engine::Vec3 pointer_;
};

// Level JSON builders for small fixtures.
nlohmann::json UnitAt(float x, float y, const char* gender = "Male");
nlohmann::json ToiletAt(float x, float y, const char* gender = "Universal", const char* type = "Toilet");

// How many times the journal holds the event.
inline long Count(const std::vector<std::string>& journal, const std::string& event) {
    return std::count(journal.begin(), journal.end(), event);
}

}  // namespace testing_support
