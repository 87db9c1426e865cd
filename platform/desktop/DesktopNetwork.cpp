#include "platform/desktop/DesktopNetwork.h"

#include <memory>

#include "platform/desktop/CurlWebClient.h"
#include "platform/desktop/SystemReachability.h"
#include "platform/desktop/SystemUrlOpener.h"

namespace platform {

void DesktopNetwork::Install(engine::Network& network, engine::MainThreadQueue& mainThread, const engine::WebLimits& limits, bool offline,
                             const std::string& version) {
    network.SetWebClient(std::make_unique<CurlWebClient>(mainThread, limits));
    auto reachability = std::make_unique<SystemReachability>();
    reachability->SetForcedOffline(offline);
    network.SetReachability(std::move(reachability));
    network.SetUrlOpener(std::make_unique<SystemUrlOpener>());
    network.SetVersion(version);
}

}  // namespace platform
