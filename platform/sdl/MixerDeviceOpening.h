#pragma once

#include <optional>
#include <string>

namespace platform {

// What opening SDL_mixer's device came to.
struct MixerOpenResult {
    bool open = false;
    std::string error;  // SDL's message when it did not open
    int channels = 0;
};

// How SdlMixerBackend gets its device: the desktop opens it on a worker thread (finding out that
// there is no sound card takes SDL about a tenth of a second, which the first frame should not
// wait for); a browser, which has no threads to spare and keeps sound locked until the player
// touches the page, opens it on the main loop once the page may sound.
class MixerDeviceOpening {
public:
    virtual ~MixerDeviceOpening() = default;

    // Called once, on the back end's first use.
    virtual void Start() = 0;
    // The outcome once there is one, without waiting; each outcome is handed out once.
    virtual std::optional<MixerOpenResult> Poll() = 0;
    // The outcome, waiting for it (or opening now) if need be.
    virtual MixerOpenResult Wait() = 0;

    // Opens the device on the calling thread: SDL's audio subsystem, then the mixer.
    static MixerOpenResult OpenNow();
};

}  // namespace platform
