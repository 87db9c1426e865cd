#pragma once

#include <functional>
#include <future>

#include "platform/sdl/MixerDeviceOpening.h"

namespace platform {

// The desktop's way: the device opens on a worker thread while the first frames go on.
class WorkerDeviceOpening final : public MixerDeviceOpening {
public:
    // `beforeOpening` runs on the worker just before the device opens (tests hold it there).
    explicit WorkerDeviceOpening(std::function<void()> beforeOpening = {}) : beforeOpening_(std::move(beforeOpening)) {}
    // A worker still opening when this goes is waited for, so SDL is never left mid-call.
    ~WorkerDeviceOpening() override;

    void Start() override;
    std::optional<MixerOpenResult> Poll() override;
    MixerOpenResult Wait() override;

private:
    std::function<void()> beforeOpening_;
    std::future<MixerOpenResult> opening_;
};

}  // namespace platform
