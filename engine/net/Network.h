#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/time/MainThreadQueue.h"
#include "engine/net/Reachability.h"
#include "engine/net/UrlOpener.h"
#include "engine/net/WebClient.h"

namespace engine {

// The runtime's way to the outside world: the web client, network reachability, opening an
// address, and the app's own version text. Each back end can be replaced (the desktop ones, or
// scripted ones for sessions and tests). Until one is set: every GET fails, the network is
// unreachable and an address is only reported, never opened.
class Network {
public:
    explicit Network(MainThreadQueue& mainThread);
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    WebClient& web() { return *web_; }
    bool IsReachable() { return reachability_->IsReachable(); }
    // Only http:// and https:// addresses are opened; anything else is logged and refused.
    // Every accepted address is raised on urlOpened first, whether or not the back end manages.
    void OpenUrl(const std::string& url);
    const std::string& version() const { return version_; }

    void SetWebClient(std::unique_ptr<WebClient> client);
    void SetReachability(std::unique_ptr<Reachability> reachability);
    void SetUrlOpener(std::unique_ptr<UrlOpener> opener);
    void SetVersion(std::string version) { version_ = std::move(version); }

    // The runtime calls this once a frame, before worker completions run.
    void Poll(double unscaledSeconds) { web_->Poll(unscaledSeconds); }

    Event<const std::string&> urlOpened;

private:
    std::unique_ptr<WebClient> web_;
    std::unique_ptr<Reachability> reachability_;
    std::unique_ptr<UrlOpener> opener_;
    std::string version_;
};


}  // namespace engine
