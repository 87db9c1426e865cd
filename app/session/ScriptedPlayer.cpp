#include "app/session/ScriptedPlayer.h"

#include <cmath>

#include "app/CheckCommand.h"
#include "app/session/NamedObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/content/StoredSolution.h"
#include "game/level/Level.h"

namespace app {

namespace {

using Action = PointerScript::Action;

// The onScreen mark matters: Poll takes such points as they are, while others go through the
// camera first.
Action OnScreen(Action::Kind kind, std::vector<engine::Vec2> points, double at) {
    Action action;
    action.kind = kind;
    action.at = at;
    action.points = std::move(points);
    action.onScreen = true;
    return action;
}

engine::Vec2 CentreOf(const engine::RectTransform& rect) { return rect.screenRect().center(); }

}  // namespace

ScriptedPlayer::ScriptedPlayer(engine::Runtime& runtime, std::optional<PointerScript> script, int framesPerSecond, Hooks hooks,
                               engine::InputSource* underlying)
    : runtime_(runtime), fps_(framesPerSecond), hooks_(std::move(hooks)), underlying_(underlying) {
    if (script) SetScript(std::move(*script));
}

void ScriptedPlayer::SetScript(PointerScript script) {
    script.SetFramesPerSecond(fps_);
    // Rate and expander are set before the script is stored, so each copy that Restart makes has
    // them too. The callback holds this object's address, so the player must not be moved or
    // destroyed while a script may still call it.
    script.SetExpander([this](const Action& action, double now) { return Expand(action, now); });
    original_ = std::move(script);
    Restart();
}

void ScriptedPlayer::Restart() {
    script_ = original_;
    frame_ = 0;
    pointer_.changes.clear();
    // A drag cut off by the restart would otherwise leave the pointer held when the first action
    // begins. Its position is kept.
    pointer_.held = false;
}

engine::PlatformFrame ScriptedPlayer::Poll() {
    engine::PlatformFrame frame = underlying_ != nullptr ? underlying_->Poll() : engine::PlatformFrame{};
    keys_ = frame.keysPressed;
    if (!script_) return frame;
    // The time follows from the frame number alone, so a slow frame can't shift the script: at 60
    // frames per second, poll number 90 counted from 0 is at 1.5 s.
    const PointerScript::Frame step = script_->Next(frame_, static_cast<double>(frame_) / fps_);
    ++frame_;
    // Set before the press and release below, which both use the stored position; a press that
    // comes with a move lands at the new place.
    if (step.position) {
        pointer_.position = step.onScreen ? engine::Vec3{step.position->x, step.position->y, 0.0f} : ToScreen(*step.position);
    }
    // Presses and releases belong to one poll; kept, they would be handed out again in the next
    // frame.
    pointer_.changes.clear();
    if (step.down) pointer_.Press(pointer_.position);
    if (step.up) pointer_.Release(pointer_.position);
    // The script's pointer replaces the window's, whereas focus changes are added to the window's
    // own and its keys stay as they came.
    frame.pointer = pointer_;
    frame.focusChanges.insert(frame.focusChanges.end(), step.focusChanges.begin(), step.focusChanges.end());
    for (bool reachable : step.networkChanges) {
        if (hooks_.network) hooks_.network(reachable);
    }
    return frame;
}

std::optional<engine::Vec3> ScriptedPlayer::WorldToScreen(const engine::World& world, const engine::Vec2& point) {
    // The game scene's camera frames the live level; without one, the first camera there is.
    const engine::Camera* camera = nullptr;
    if (const engine::GameObject* main = NamedObjects::Find(world, "Main Camera")) camera = main->GetComponent<engine::Camera>();
    if (camera == nullptr) {
        const auto cameras = world.FindObjectsOfType<engine::Camera>();
        if (!cameras.empty()) camera = cameras.front();
    }
    if (camera == nullptr) return std::nullopt;
    return camera->WorldToScreenPoint({point.x, point.y, 0.0f});
}

engine::Vec3 ScriptedPlayer::ToScreen(const engine::Vec2& world) const {
    if (const auto onScreen = WorldToScreen(runtime_.world(), world)) return *onScreen;
    engine::Log::Error("Session: no camera to aim at ({0}, {1})", world.x, world.y);
    return pointer_.position;
}

std::vector<Action> ScriptedPlayer::Expand(const Action& action, double now) {
    switch (action.kind) {
        case Action::Kind::Click: return Click(action);
        case Action::Kind::Slide: return Slide(action);
        case Action::Kind::Solve: return Solve(now);
        default: return {};
    }
}

std::vector<Action> ScriptedPlayer::Click(const Action& action) {
    const engine::GameObject* object = NamedObjects::Find(runtime_.world(), action.target);
    const engine::RectTransform* rect = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        if (hooks_.missed) hooks_.missed(action.target);
        return {};
    }
    // The centre is read when the action is expanded, so a target that moves afterwards is not
    // followed.
    return {OnScreen(Action::Kind::Tap, {CentreOf(*rect)}, action.at)};
}

std::vector<Action> ScriptedPlayer::Slide(const Action& action) {
    const engine::GameObject* object = NamedObjects::Find(runtime_.world(), action.target);
    const engine::Slider* slider = object != nullptr ? object->GetComponent<engine::Slider>() : nullptr;
    const engine::RectTransform* track = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (slider == nullptr || track == nullptr) {
        if (hooks_.missed) hooks_.missed(action.target);
        return {};
    }
    const engine::RectTransform* handle = slider->handleRect.Get();
    const engine::Vec2 from = handle != nullptr ? CentreOf(*handle) : CentreOf(*track);
    const engine::Rect area = track->screenRect();
    // The value counts as a fraction of the track's width: 0.25 on a track from x 100 with width
    // 400 ends at x 200. Keeping the start's height makes the drag level.
    const engine::Vec2 to{area.x + static_cast<float>(action.value) * area.width, from.y};
    Action drag = OnScreen(Action::Kind::Drag, {from, to}, action.at);
    // A drag's speed covers the distance in the slide's time; one too short to measure still moves.
    drag.speed = std::max(1.0, std::hypot(to.x - from.x, to.y - from.y) / kSlideSeconds);
    return {drag};
}

std::vector<Action> ScriptedPlayer::Solve(double now) {
    const game::StoredSolution* solution = nullptr;
    for (const game::Level* level : runtime_.world().FindObjectsOfType<game::Level>()) {
        // Stops at the first level that has a stored solution component. If that one holds no
        // lines, later levels are not tried and the solve draws nothing.
        if ((solution = level->gameObject().GetComponent<game::StoredSolution>()) != nullptr) break;
    }
    if (solution == nullptr || solution->Lines().empty()) {
        engine::Log::Error("Session: solve found no level in play with a stored solution");
        return {};
    }
    return CheckCommand::SolutionActions(solution->Lines(), now, fps_);
}

}  // namespace app
