#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/sim/PointerScript.h"
#include "engine/runtime/Platform.h"

namespace engine {
class Runtime;
class World;
}  // namespace engine

namespace app {

// The player of a session script, as the input the runtime polls: one frame of the script per
// poll on a fixed clock, world points mapped through the live camera, clicks and slides aimed at
// the named objects' centres on screen, `solve` drawing the live level's stored solution.
// Keys and quitting come from `underlying` (the window), when there is one; without a script
// the underlying pointer and focus pass through as they are.
class ScriptedPlayer : public engine::InputSource {
public:
    struct Hooks {
        std::function<void(const std::string& name)> missed;  // a click or slide found no active object
        std::function<void(bool reachable)> network;
    };

    ScriptedPlayer(engine::Runtime& runtime, std::optional<PointerScript> script, int framesPerSecond, Hooks hooks,
                   engine::InputSource* underlying = nullptr);

    // Plays `script` from now on, from its first action as at frame 0.
    void SetScript(PointerScript script);
    // The script starts over from its first action, as at frame 0 (a level built again).
    void Restart();

    engine::PlatformFrame Poll() override;
    // The keys pressed in the frame of the last Poll.
    const std::vector<engine::Key>& keysPressed() const { return keys_; }

    static constexpr double kSlideSeconds = 0.2;

    // Where a point of the live level is on screen (pixels, origin at the bottom left), through
    // the game scene's camera; nothing without a camera.
    static std::optional<engine::Vec3> WorldToScreen(const engine::World& world, const engine::Vec2& point);

private:
    std::vector<PointerScript::Action> Expand(const PointerScript::Action& action, double now);
    std::vector<PointerScript::Action> Click(const PointerScript::Action& action);
    std::vector<PointerScript::Action> Slide(const PointerScript::Action& action);
    std::vector<PointerScript::Action> Solve(double now);
    engine::Vec3 ToScreen(const engine::Vec2& world) const;

    engine::Runtime& runtime_;
    std::optional<PointerScript> original_;
    std::optional<PointerScript> script_;  // the original as far as it has been played
    int fps_;
    Hooks hooks_;
    engine::InputSource* underlying_;
    long long frame_ = 0;
    engine::PointerFrame pointer_;
    std::vector<engine::Key> keys_;
};

}  // namespace app
