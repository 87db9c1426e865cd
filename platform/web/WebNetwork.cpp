#include "platform/web/WebNetwork.h"

#include <memory>

#include "platform/web/FetchWebClient.h"
#include "platform/web/OnlineReachability.h"
#include "platform/web/WindowUrlOpener.h"

namespace platform {

void WebNetwork::Install(engine::Network& network, engine::MainThreadQueue& mainThread, const engine::WebLimits& limits,
                         const std::string& version) {
    network.SetWebClient(std::make_unique<FetchWebClient>(mainThread, limits));
    network.SetReachability(std::make_unique<OnlineReachability>());
    network.SetUrlOpener(std::make_unique<WindowUrlOpener>());
    network.SetVersion(version);
}

}  // namespace platform
