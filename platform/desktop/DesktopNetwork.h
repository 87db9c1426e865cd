#pragma once

#include <string>

#include "engine/net/Network.h"
#include "engine/net/WebClient.h"

namespace platform {

// The desktop back ends in one step: libcurl web client with the given limits, the system's
// reachability (forced off by `offline`, as `play --offline` asks), the browser through
// xdg-open, and the app's version text.
struct DesktopNetwork {
    static void Install(engine::Network& network, engine::MainThreadQueue& mainThread, const engine::WebLimits& limits, bool offline,
                        const std::string& version);
};

}  // namespace platform
