/*
 * Creates the desktop back ends and hands each one over to the network, which owns them from then
 * on.
 */
#include "engine/net/DesktopNetwork.h"

#include <memory>

#include "engine/net/CurlWebClient.h"
#include "engine/net/SystemReachability.h"
#include "engine/net/SystemUrlOpener.h"

namespace engine {

void DesktopNetwork::Install(Network& network, MainThreadQueue& mainThread, const WebLimits& limits, bool offline,
                             const std::string& version) {
    network.SetWebClient(std::make_unique<CurlWebClient>(mainThread, limits));
    auto reachability = std::make_unique<SystemReachability>();
    // Done before the move, because the network afterwards holds the object only as a
    // Reachability, which has no such setting.
    reachability->SetForcedOffline(offline);
    network.SetReachability(std::move(reachability));
    network.SetUrlOpener(std::make_unique<SystemUrlOpener>());
    network.SetVersion(version);
}

}  // namespace engine
