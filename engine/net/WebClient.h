#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

// What a GET brought back. ok: the transfer finished and, for http and https, the server answered
// with a 2xx status; otherwise error says why in words fit for the log.
struct WebResponse {
    bool ok = false;
    long status = 0;   // HTTP status, 0 for file:// and for transfers that never got an answer
    std::string body;
    std::string error;
};

// Bounds on one request, so that a slow, endless or huge answer becomes an error instead of a
// stuck or swollen game.
struct WebLimits {
    double connectTimeoutSeconds = 10.0;
    double totalTimeoutSeconds = 20.0;
    std::size_t maxBodyBytes = 4u * 1024u * 1024u;
};

// GETs an address (http://, https:// or file://) without blocking the caller. The completion
// always runs exactly once, on the main thread (at the start of a later frame), never inside Get.
class WebClient {
public:
    using Completion = std::function<void(const WebResponse&)>;

    virtual ~WebClient() = default;
    virtual void Get(const std::string& url, Completion done) = 0;
    // Called by the runtime once a frame, before worker completions run, with the frame-clock
    // time; back ends that answer on a schedule of their own (scripted ones) release answers here.
    virtual void Poll(double /*unscaledSeconds*/) {}
};

}  // namespace engine
