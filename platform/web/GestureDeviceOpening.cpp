#include "platform/web/GestureDeviceOpening.h"

extern "C" {
// platform/web/LooLinesPage.js
int loolines_page_may_sound();
}

namespace platform {

std::optional<MixerOpenResult> GestureDeviceOpening::Poll() {
    if (!started_ || done_ || loolines_page_may_sound() == 0) return std::nullopt;
    return Open();
}

MixerOpenResult GestureDeviceOpening::Open() {
    done_ = true;
    return OpenNow();
}

}  // namespace platform
