#pragma once

#include <future>

#include "platform/sdl/MixerDeviceOpening.h"

namespace platform {

// The desktop's way: the device opens on a worker thread while the first frames go on.
class WorkerDeviceOpening final : public MixerDeviceOpening {
public:
    // A worker still opening when this goes is waited for, so SDL is never left mid-call.
    ~WorkerDeviceOpening() override;

    void Start() override;
    std::optional<MixerOpenResult> Poll() override;
    MixerOpenResult Wait() override;

private:
    std::future<MixerOpenResult> opening_;
};

}  // namespace platform
