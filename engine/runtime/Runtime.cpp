#include "engine/runtime/Runtime.h"

#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Absorbs rounding in the summed step times, so a step due exactly now is not put off to the next
// frame.
constexpr double kStepSlack = 1e-7;
}

Runtime::Runtime()
    : physics_(std::make_unique<PhysicsWorld>()),
      tweens_(std::make_unique<TweenManager>(&time_)),
      audio_(std::make_unique<AudioSystem>()),
      renderer_(std::make_unique<Renderer>(*this)),
      world_(std::make_unique<World>(*this)) {}

Runtime::~Runtime() { world_.reset(); }

void Runtime::Frame(float unscaledDeltaSeconds) {
    AdvanceClocks(unscaledDeltaSeconds);
    audio_->Update(time_.deltaTime);  // voices started last frame have played for this long
    PollPlatform();
    world_->RunPendingStarts();
    RunFixedSteps();
    world_->RunUpdates();
    scheduler_.Tick();
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
    renderer_->Render();
    world_->EndOfFrame();
}

void Runtime::AdvanceClocks(float unscaledDeltaSeconds) {
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaledDeltaSeconds;
    time_.unscaledTime += unscaledDeltaSeconds;
    // At a timeScale of 0 the scaled clock stands still and no fixed step falls due, while
    // unscaledTime runs on.
    time_.deltaTime = unscaledDeltaSeconds * time_.timeScale;
    time_.time += time_.deltaTime;
}

void Runtime::PollPlatform() {
    if (input_ != nullptr) {
        PlatformFrame frame = input_->Poll();
        pointer_ = frame.pointer;
        quitRequested_ = quitRequested_ || frame.quitRequested;
        for (bool focus : frame.focusChanges) world_->BroadcastFocus(focus);
    } else {
        // Without a source, changes from an earlier poll would otherwise be seen again every
        // frame.
        pointer_.changes.clear();
    }
    network_->Poll(time_.unscaledTime);
    mainThread_.Drain();
}

void Runtime::RunFixedSteps() {
    int steps = 0;
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + kStepSlack) {
        if (steps == time_.maxFixedStepsPerFrame) {
            // With steps of 0.02 s, a limit of 5 and 0.2 s to cover, fixedTime jumps from 0.1 to
            // 0.2.
            time_.fixedTime = time_.time;  // drop the backlog rather than fall further behind
            break;
        }
        time_.inFixedStep = true;
        world_->RunFixedUpdates();
        physics_->Step(time_.fixedDeltaTime);
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = false;
        ++steps;
    }
}

}  // namespace engine
