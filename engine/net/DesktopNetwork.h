#pragma once

#include <string>

#include "engine/net/Network.h"
#include "engine/net/WebClient.h"

namespace engine {

// The desktop back ends in one step: libcurl web client with the given limits, the system's
// reachability (forced off by `offline`, as `play --offline` asks), the browser through
// xdg-open, and the app's version text.
struct DesktopNetwork {
    static void Install(Network& network, MainThreadQueue& mainThread, const WebLimits& limits, bool offline,
                        const std::string& version);
};

}  // namespace engine
