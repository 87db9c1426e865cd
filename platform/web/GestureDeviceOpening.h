#pragma once

#include "platform/sdl/MixerDeviceOpening.h"

namespace platform {

// The browser's way: a page may not sound before the player has touched it, and has no thread
// to open a device on, so the device opens on the main loop at the first poll after the first
// touch, click or key. Until then the back end keeps its voices silently, and the music moves
// over to the device once it opens.
class GestureDeviceOpening final : public MixerDeviceOpening {
public:
    void Start() override { started_ = true; }
    std::optional<MixerOpenResult> Poll() override;
    MixerOpenResult Wait() override { return Open(); }

private:
    MixerOpenResult Open();

    bool started_ = false;
    bool done_ = false;
};

}  // namespace platform
