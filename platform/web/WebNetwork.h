#pragma once

#include <string>

#include "engine/net/Network.h"
#include "engine/net/WebClient.h"

namespace platform {

// The browser's back ends in one step: fetch with the given limits, navigator.onLine,
// window.open, and the app's version text.
struct WebNetwork {
    static void Install(engine::Network& network, engine::MainThreadQueue& mainThread, const engine::WebLimits& limits,
                        const std::string& version);
};

}  // namespace platform
