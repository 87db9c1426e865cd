#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vec3.h"
#include "game/content/JsonReader.h"

namespace app {

// A scripted pointer for the simulator and the session: actions at given unscaled times, turned
// into one pointer state per frame. Actions run one after another: one that comes due while the
// previous is still running starts in the frame after that one ends.
//
// A session script may also name what to do rather than where (click an object, move a slider,
// draw the live level's solution); those actions are handed to an expander when they come due,
// which answers with the plain actions that carry them out.
class PointerScript {
public:
    struct Action {
        enum class Kind { Drag, Tap, Press, Move, Release, Focus, Network, Click, Slide, Solve };
        Kind kind = Kind::Tap;
        double at = 0.0;
        std::vector<engine::Vec2> points;  // one point for all but drags
        double speed = 10.0;               // drags, world units (screen pixels) per second
        bool onScreen = false;             // points are screen pixels rather than world units
        bool flag = true;                  // focus or network: the new state
        std::string target;                // click, slide: the object's name or A/B path
        double value = 0.0;                // slide: 0 to 1
    };

    // The actions a script may hold: those of `sim`, or those of `session` as well.
    enum class Dialect { Level, Session };

    // What the pointer does in one frame, in world coordinates unless onScreen.
    struct Frame {
        std::optional<engine::Vec2> position;  // empty: stays where it was
        bool onScreen = false;
        bool down = false;
        bool up = false;
        std::vector<bool> focusChanges;
        std::vector<bool> networkChanges;
    };

    // Answers a click, slide or solve that came due with the plain actions that do it (their
    // `at` times no later than `now`); none when there is nothing to act on.
    using Expander = std::function<std::vector<Action>(const Action& action, double now)>;

    static std::optional<PointerScript> Load(const std::string& path, game::DataError& error);
    static std::optional<PointerScript> Read(const std::string& file, const nlohmann::json& document, game::DataError& error);
    // The "actions" array of `document` read with `reader` (which then holds any fault).
    static std::vector<Action> ReadActions(game::JsonReader& reader, const nlohmann::json& document, Dialect dialect);
    explicit PointerScript(std::vector<Action> actions, int framesPerSecond = 60);

    void SetFramesPerSecond(int framesPerSecond) { fps_ = framesPerSecond; }
    void SetExpander(Expander expander) { expander_ = std::move(expander); }
    Frame Next(long long frameIndex, double time);
    bool Finished() const { return current_ >= actions_.size(); }

    // Frames from a drag's press to its release: moving frames, one at rest, then the release.
    static long long DragReleaseOffset(const std::vector<engine::Vec2>& points, double speed, int framesPerSecond);

private:
    // The lengths of a polyline's segments, in order, and their sum.
    static std::vector<double> Segments(const std::vector<engine::Vec2>& points);
    static double Length(const std::vector<double>& segments);
    static engine::Vec2 PointAlong(const std::vector<engine::Vec2>& points, const std::vector<double>& segments, double distance);
    static long long ReleaseOffset(double length, double speed, int framesPerSecond);
    Frame StepDrag(const Action& action, long long step);
    static bool Expands(Action::Kind kind);
    // Replaces the due action by what the expander makes of it; false when that is nothing.
    bool ExpandCurrent(double time);

    std::vector<Action> actions_;
    Expander expander_;
    int fps_;
    std::size_t current_ = 0;
    bool started_ = false;
    long long startFrame_ = 0;
    // The running drag's segment lengths and their sum.
    std::vector<double> dragSegments_;
    double dragLength_ = 0.0;
};

}  // namespace app
