#include "app/sim/PointerScript.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
// A frame time is computed in floating point and can land a hair below the `at` it should equal;
// without the slack the action would start a frame late.
constexpr double kTimeSlack = 1e-9;
using json = nlohmann::json;
}  // namespace

PointerScript::PointerScript(std::vector<Action> actions, int framesPerSecond) : actions_(std::move(actions)), fps_(framesPerSecond) {}

std::optional<PointerScript> PointerScript::Load(const std::string& path, game::DataError& error) {
    auto document = game::JsonReader::ParseFile(path, error);
    if (!document) return std::nullopt;
    return Read(path, *document, error);
}

std::optional<PointerScript> PointerScript::Read(const std::string& file, const json& document, game::DataError& error) {
    game::JsonReader r(file);
    r.ExpectObject(document, "", {"actions"});
    std::vector<Action> actions = ReadActions(r, document, Dialect::Level);
    // After a fault the list can hold half-filled actions, so it is dropped here and never reaches
    // playback.
    if (!r.Ok()) {
        error = r.Error();
        return std::nullopt;
    }
    return PointerScript(std::move(actions));
}

std::vector<PointerScript::Action> PointerScript::ReadActions(game::JsonReader& r, const json& document, Dialect dialect) {
    using Kind = Action::Kind;
    struct Verb {
        const char* key;
        Kind kind;
    };
    static const std::vector<Verb> kLevelVerbs{{"drag", Kind::Drag},       {"tap", Kind::Tap},
                                               {"press", Kind::Press},     {"move", Kind::Move},
                                               {"release", Kind::Release}, {"focus", Kind::Focus}};
    // Copied from the level verbs, so a session script accepts whatever a level script does;
    // kLevelVerbs has to be initialised first.
    static const std::vector<Verb> kSessionVerbs = [] {
        std::vector<Verb> verbs = kLevelVerbs;
        verbs.insert(verbs.end(), {{"network", Kind::Network}, {"click", Kind::Click}, {"slide", Kind::Slide}, {"solve", Kind::Solve}});
        return verbs;
    }();
    const bool session = dialect == Dialect::Session;
    const std::vector<Verb>& verbs = session ? kSessionVerbs : kLevelVerbs;
    const char* verbList = session ? "drag, tap, press, move, release, focus, network, click, slide, solve"
                                   : "drag, tap, press, move, release, focus";
    if (r.Ok() && r.Find(document, "", "actions") == nullptr) r.Fail("/actions", "is required");
    std::vector<Action> actions;
    r.Each(document, "", "actions", [&](const json& v, const std::string& p) {
        if (session) {
            r.ExpectObject(v, p, {"at", "drag", "speed", "tap", "press", "move", "release", "focus", "network", "click", "slide", "value", "solve"});
        } else {
            r.ExpectObject(v, p, {"at", "drag", "speed", "tap", "press", "move", "release", "focus"});
        }
        Action action;
        action.at = r.Number(v, p, "at", std::nullopt);
        if (r.Ok() && action.at < 0) r.Fail(game::JsonReader::Child(p, "at"), "must be 0 or more");
        // The loop does not stop at the first verb it finds: an action with both "tap" and "press"
        // counts 2 and is refused below. One with no verb counts 0 and must be refused too, as it
        // would stay a Tap without points, and Next reads the first point.
        int found = 0;
        for (const auto& [key, kind] : verbs) {
            if (r.Find(v, p, key) == nullptr) continue;
            ++found;
            action.kind = kind;
            switch (kind) {
                case Kind::Drag: action.points = r.Points(v, p, key, 1); break;
                case Kind::Focus:
                case Kind::Network: action.flag = r.Boolean(v, p, key, std::nullopt); break;
                case Kind::Click:
                case Kind::Slide: action.target = r.Text(v, p, key, std::nullopt); break;
                case Kind::Solve:
                    // The verb has no setting, so only true makes sense. The Ok test keeps a value
                    // that is not a boolean from being reported as a false one.
                    if (!r.Boolean(v, p, key, std::nullopt) && r.Ok()) r.Fail(game::JsonReader::Child(p, key), "must be true");
                    break;
                default: action.points = {r.Point(v, p, key, std::nullopt)}; break;
            }
        }
        if (r.Ok() && found != 1) r.Fail(p, std::string("must have exactly one of ") + verbList);
        if (r.Ok() && (action.kind == Kind::Click || action.kind == Kind::Slide) && action.target.empty()) {
            r.Fail(game::JsonReader::Child(p, action.kind == Kind::Click ? "click" : "slide"), "must name an object");
        }
        // A slide enters this branch even without the key, so that the read, which has no default,
        // can report the missing value; for other kinds the key's presence is itself the fault.
        if (r.Find(v, p, "value") != nullptr || (r.Ok() && action.kind == Kind::Slide)) {
            if (r.Ok() && action.kind != Kind::Slide) r.Fail(game::JsonReader::Child(p, "value"), "only a slide has a value");
            action.value = r.Number(v, p, "value", std::nullopt);
            if (r.Ok() && !(action.value >= 0.0 && action.value <= 1.0)) r.Fail(game::JsonReader::Child(p, "value"), "must be from 0 to 1");
        }
        if (r.Find(v, p, "speed") != nullptr) {
            if (r.Ok() && action.kind != Kind::Drag) r.Fail(game::JsonReader::Child(p, "speed"), "only a drag has a speed");
            action.speed = r.Number(v, p, "speed", 10.0);
            // Zero has to be refused because DragReleaseOffset divides by the speed; written as a
            // negation, the test would turn down NaN as well.
            if (r.Ok() && !(action.speed > 0)) r.Fail(game::JsonReader::Child(p, "speed"), "must be greater than 0");
        }
        actions.push_back(std::move(action));
    });
    return actions;
}

std::vector<double> PointerScript::Segments(const std::vector<engine::Vec2>& points) {
    std::vector<double> segments;
    for (std::size_t i = 1; i < points.size(); ++i) segments.push_back(std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
    return segments;
}

double PointerScript::Length(const std::vector<double>& segments) {
    double length = 0.0;
    for (const double segment : segments) length += segment;
    return length;
}

engine::Vec2 PointerScript::PointAlong(const std::vector<engine::Vec2>& points, const std::vector<double>& segments, double distance) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double segment = segments[i - 1];
        if (distance <= segment && segment > 0.0) {
            const double f = distance / segment;
            return {static_cast<float>(points[i - 1].x + (points[i].x - points[i - 1].x) * f),
                    static_cast<float>(points[i - 1].y + (points[i].y - points[i - 1].y) * f)};
        }
        distance -= segment;
    }
    return points.back();
}

long long PointerScript::DragReleaseOffset(const std::vector<engine::Vec2>& points, double speed, int framesPerSecond) {
    return ReleaseOffset(Length(Segments(points)), speed, framesPerSecond);
}

long long PointerScript::ReleaseOffset(double length, double speed, int framesPerSecond) {
    // The first step whose distance covers the whole polyline lands on its end; one frame of rest
    // follows, then the release.
    // A drag slow enough to outlast any run (speed 1e-300) must not overflow the frame count.
    constexpr double kMostFrames = 1e15;
    const double framesToEnd = std::min(length / speed * framesPerSecond, kMostFrames);
    const auto arrival = std::max<long long>(1, static_cast<long long>(std::ceil(framesToEnd - 1e-9)));
    return arrival + 2;
}

PointerScript::Frame PointerScript::StepDrag(const Action& action, long long step) {
    Frame frame;
    const long long release = ReleaseOffset(dragLength_, action.speed, fps_);
    frame.onScreen = action.onScreen;
    if (step == 0) {
        frame.position = action.points.front();
        frame.down = true;
    } else if (step < release) {
        frame.position = PointAlong(action.points, dragSegments_, action.speed * static_cast<double>(step) / fps_);
    } else {
        frame.position = action.points.back();
        frame.up = true;
        ++current_;
        started_ = false;
    }
    return frame;
}

// These kinds carry no points of their own, so they must be replaced before Next reads a position
// from them.
bool PointerScript::Expands(Action::Kind kind) {
    return kind == Action::Kind::Click || kind == Action::Kind::Slide || kind == Action::Kind::Solve;
}

// The replacements take the action's own place and current_ stays put: [click, tap] with a click
// that expands to press and release becomes [press, release, tap], and the press is now current.
// With no expander, or an empty answer, the action just disappears and current_ names the one
// after it.
bool PointerScript::ExpandCurrent(double time) {
    std::vector<Action> plain = expander_ ? expander_(actions_[current_], time) : std::vector<Action>{};
    std::erase_if(plain, [](const Action& action) { return Expands(action.kind); });  // no endless expansion
    const auto at = actions_.begin() + static_cast<std::ptrdiff_t>(current_);
    actions_.erase(at);
    // The position is computed afresh because the erase above invalidated the iterator.
    actions_.insert(actions_.begin() + static_cast<std::ptrdiff_t>(current_), plain.begin(), plain.end());
    return !plain.empty();
}

PointerScript::Frame PointerScript::Next(long long frameIndex, double time) {
    Frame frame;
    if (current_ >= actions_.size()) return frame;
    if (!started_) {
        if (time + kTimeSlack < actions_[current_].at) return frame;
        // What an expanded action leaves starts in this same frame, or the next action waits for
        // the next frame as after any other.
        if (Expands(actions_[current_].kind) && !ExpandCurrent(time)) return frame;
        started_ = true;
        startFrame_ = frameIndex;
        if (actions_[current_].kind == Action::Kind::Drag) {
            // Measured once for the drag's every frame.
            dragSegments_ = Segments(actions_[current_].points);
            dragLength_ = Length(dragSegments_);
        }
    }
    const Action& action = actions_[current_];
    if (action.kind == Action::Kind::Drag) return StepDrag(action, frameIndex - startFrame_);
    switch (action.kind) {
        case Action::Kind::Tap: frame.down = frame.up = true; break;
        case Action::Kind::Press: frame.down = true; break;
        case Action::Kind::Release: frame.up = true; break;
        case Action::Kind::Focus: frame.focusChanges.push_back(action.flag); break;
        case Action::Kind::Network: frame.networkChanges.push_back(action.flag); break;
        default: break;
    }
    if (action.kind != Action::Kind::Focus && action.kind != Action::Kind::Network) {
        frame.position = action.points.front();
        frame.onScreen = action.onScreen;
    }
    ++current_;
    started_ = false;
    return frame;
}

}  // namespace app
