/*
 * Sends outside access through three replaceable back ends. The constructor fills them with ones
 * that reach nothing and the setters ignore null, so calls can go through them without a check.
 * OpenUrl tests the address first, then tells the listeners, and only then passes it to the
 * opener.
 */
#include "engine/net/Network.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/net/Url.h"

namespace engine {

namespace {

// Until a real back end is set: no request reaches anything.
class NoWebClient final : public WebClient {
public:
    explicit NoWebClient(MainThreadQueue& mainThread) : mainThread_(mainThread) {}
    void Get(const std::string& url, Completion done) override {
        // The address is captured by value because the caller's string may be gone when the queue
        // runs this.
        mainThread_.Post([done = std::move(done), url] {
            WebResponse response;
            response.error = "no web client for " + url;
            done(response);
        });
    }

private:
    MainThreadQueue& mainThread_;
};

class NoNetwork final : public Reachability {
public:
    bool IsReachable() override { return false; }
};

class NoBrowser final : public UrlOpener {
public:
    // Claims success without opening anything; listeners have already been told of the address by
    // OpenUrl.
    bool Open(const std::string& /*url*/) override { return true; }
};

}  // namespace

Network::Network(MainThreadQueue& mainThread)
    : web_(std::make_unique<NoWebClient>(mainThread)),
      reachability_(std::make_unique<NoNetwork>()),
      opener_(std::make_unique<NoBrowser>()),
      version_(LOOLINES_VERSION) {}

Network::~Network() = default;

void Network::OpenUrl(const std::string& url) {
    if (!url::IsWeb(url)) {
        Log::Error("not opening \"{0}\": only http and https addresses are opened", url);
        return;
    }
    urlOpened.Raise(url);
    opener_->Open(url);
}

// The previous client is destroyed here, so a reference taken earlier from web() must not be used
// again.
void Network::SetWebClient(std::unique_ptr<WebClient> client) {
    if (client) web_ = std::move(client);
}

void Network::SetReachability(std::unique_ptr<Reachability> reachability) {
    if (reachability) reachability_ = std::move(reachability);
}

void Network::SetUrlOpener(std::unique_ptr<UrlOpener> opener) {
    if (opener) opener_ = std::move(opener);
}

}  // namespace engine
