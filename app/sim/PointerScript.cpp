#include "app/sim/PointerScript.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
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
    if (r.Ok() && r.Find(document, "", "actions") == nullptr) r.Fail("/actions", "is required");
    std::vector<Action> actions;
    r.Each(document, "", "actions", [&](const json& v, const std::string& p) {
        r.ExpectObject(v, p, {"at", "drag", "speed", "tap", "press", "move", "release", "focus"});
        Action action;
        action.at = r.Number(v, p, "at", std::nullopt);
        if (r.Ok() && action.at < 0) r.Fail(game::JsonReader::Child(p, "at"), "must be 0 or more");
        static const std::vector<std::pair<const char*, Action::Kind>> kinds{
            {"drag", Action::Kind::Drag}, {"tap", Action::Kind::Tap}, {"press", Action::Kind::Press},
            {"move", Action::Kind::Move}, {"release", Action::Kind::Release}, {"focus", Action::Kind::Focus}};
        int found = 0;
        for (const auto& [key, kind] : kinds) {
            if (r.Find(v, p, key) == nullptr) continue;
            ++found;
            action.kind = kind;
            if (kind == Action::Kind::Drag) {
                action.points = r.Points(v, p, key, 1);
            } else if (kind == Action::Kind::Focus) {
                action.focus = r.Boolean(v, p, key, std::nullopt);
            } else {
                action.points = {r.Point(v, p, key, std::nullopt)};
            }
        }
        if (r.Ok() && found != 1) r.Fail(p, "must have exactly one of drag, tap, press, move, release, focus");
        if (r.Find(v, p, "speed") != nullptr) {
            if (r.Ok() && action.kind != Action::Kind::Drag) r.Fail(game::JsonReader::Child(p, "speed"), "only a drag has a speed");
            action.speed = r.Number(v, p, "speed", 10.0);
            if (r.Ok() && !(action.speed > 0)) r.Fail(game::JsonReader::Child(p, "speed"), "must be greater than 0");
        }
        actions.push_back(std::move(action));
    });
    if (!r.Ok()) {
        error = r.Error();
        return std::nullopt;
    }
    return PointerScript(std::move(actions));
}

double PointerScript::Length(const std::vector<engine::Vec2>& points) {
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    return length;
}

engine::Vec2 PointerScript::PointAlong(const std::vector<engine::Vec2>& points, double distance) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double segment = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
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
    // The first step whose distance covers the whole polyline lands on its end; one frame of rest
    // follows, then the release.
    // A drag slow enough to outlast any run (speed 1e-300) must not overflow the frame count.
    constexpr double kMostFrames = 1e15;
    const double framesToEnd = std::min(Length(points) / speed * framesPerSecond, kMostFrames);
    const auto arrival = std::max<long long>(1, static_cast<long long>(std::ceil(framesToEnd - 1e-9)));
    return arrival + 2;
}

PointerScript::Frame PointerScript::StepDrag(const Action& action, long long step) {
    Frame frame;
    const long long release = DragReleaseOffset(action.points, action.speed, fps_);
    if (step == 0) {
        frame.position = action.points.front();
        frame.down = true;
    } else if (step < release) {
        frame.position = PointAlong(action.points, action.speed * static_cast<double>(step) / fps_);
    } else {
        frame.position = action.points.back();
        frame.up = true;
        ++current_;
        started_ = false;
    }
    return frame;
}

PointerScript::Frame PointerScript::Next(long long frameIndex, double time) {
    Frame frame;
    if (current_ >= actions_.size()) return frame;
    const Action& action = actions_[current_];
    if (!started_) {
        if (time + kTimeSlack < action.at) return frame;
        started_ = true;
        startFrame_ = frameIndex;
    }
    if (action.kind == Action::Kind::Drag) return StepDrag(action, frameIndex - startFrame_);
    switch (action.kind) {
        case Action::Kind::Tap: frame.down = frame.up = true; break;
        case Action::Kind::Press: frame.down = true; break;
        case Action::Kind::Release: frame.up = true; break;
        case Action::Kind::Focus: frame.focusChanges.push_back(action.focus); break;
        default: break;
    }
    if (action.kind != Action::Kind::Focus) frame.position = action.points.front();
    ++current_;
    started_ = false;
    return frame;
}

}  // namespace app
