#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vec3.h"
#include "game/content/JsonReader.h"

namespace app {

// A scripted pointer for the simulator: actions at given unscaled times, turned into one pointer
// state per frame. Actions run one after another: one that comes due while the previous is still
// running starts in the frame after that one ends.
class PointerScript {
public:
    struct Action {
        enum class Kind { Drag, Tap, Press, Move, Release, Focus };
        Kind kind = Kind::Tap;
        double at = 0.0;
        std::vector<engine::Vec2> points;  // one point for all but drags
        double speed = 10.0;               // drags, world units per second
        bool focus = true;
    };

    // What the pointer does in one frame, in world coordinates.
    struct Frame {
        std::optional<engine::Vec2> position;  // empty: stays where it was
        bool down = false;
        bool up = false;
        std::vector<bool> focusChanges;
    };

    static std::optional<PointerScript> Load(const std::string& path, game::DataError& error);
    static std::optional<PointerScript> Read(const std::string& file, const nlohmann::json& document, game::DataError& error);
    explicit PointerScript(std::vector<Action> actions, int framesPerSecond = 60);

    void SetFramesPerSecond(int framesPerSecond) { fps_ = framesPerSecond; }
    Frame Next(long long frameIndex, double time);
    bool Finished() const { return current_ >= actions_.size(); }

    // Frames from a drag's press to its release: moving frames, one at rest, then the release.
    static long long DragReleaseOffset(const std::vector<engine::Vec2>& points, double speed, int framesPerSecond);

private:
    static engine::Vec2 PointAlong(const std::vector<engine::Vec2>& points, double distance);
    static double Length(const std::vector<engine::Vec2>& points);
    Frame StepDrag(const Action& action, long long step);

    std::vector<Action> actions_;
    int fps_;
    std::size_t current_ = 0;
    bool started_ = false;
    long long startFrame_ = 0;
};

}  // namespace app
