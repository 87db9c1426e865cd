#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/net/Network.h"
#include "engine/runtime/Platform.h"
#include "engine/time/MainThreadQueue.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace engine {

class AudioSystem;
class PhysicsWorld;
class Renderer;
class TweenManager;

// One running game: its clocks, services and objects, and the frame that drives them.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    Network& network() { return *network_; }
    PhysicsWorld& physics() { return *physics_; }
    TweenManager& tweens() { return *tweens_; }
    Renderer& renderer() { return *renderer_; }
    AudioSystem& audio() { return *audio_; }
    World& world() { return *world_; }

    void SetInputSource(InputSource* source) { input_ = source; }
    const PointerFrame& pointer() const { return pointer_; }
    bool quitRequested() const { return quitRequested_; }

    // One frame of the given unscaled length, in the runtime's fixed order:
    // advance the audio clock -> poll input and worker completions -> pending Starts -> fixed
    // steps (FixedUpdate, then the physics step and its trigger contacts) -> Update -> due
    // delayed calls and routines -> tweens -> render -> end of frame (destroys, then a pending
    // scene load).
    void Frame(float unscaledDeltaSeconds);

private:
    void AdvanceClocks(float unscaledDeltaSeconds);
    void PollPlatform();
    void RunFixedSteps();

    Time time_;
    Scheduler scheduler_{time_};
    MainThreadQueue mainThread_;
    // After the queue its workers post to, before the world whose behaviours use it.
    std::unique_ptr<Network> network_ = std::make_unique<Network>(mainThread_);
    InputSource* input_ = nullptr;
    PointerFrame pointer_;
    bool quitRequested_ = false;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Renderer> renderer_;
    // Last, so that objects are torn down (and unregister) while the services still exist.
    std::unique_ptr<World> world_;
};

}  // namespace engine
