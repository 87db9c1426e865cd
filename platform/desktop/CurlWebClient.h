#pragma once

#include <memory>
#include <string>

#include "engine/net/WebClient.h"
#include "engine/time/MainThreadQueue.h"

namespace platform {

// The desktop web client: libcurl on one worker thread running every transfer at once (so a
// server that never answers holds up nobody else), answers posted to the main thread.
// http and https only (redirects too, at most 5), certificates and host names checked, the
// limits' time-outs and body cap applied; file:// addresses are read by the same worker (regular
// files only, under the same cap).
//
// Destroying it stops the worker: transfers still running are dropped without a completion.
class CurlWebClient final : public engine::WebClient {
public:
    // caBundle: a file of trusted certificates instead of the system's (tests, private servers).
    CurlWebClient(engine::MainThreadQueue& mainThread, engine::WebLimits limits = {}, std::string caBundle = {});
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    void Get(const std::string& url, Completion done) override;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform
