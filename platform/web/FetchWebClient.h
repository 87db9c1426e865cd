#pragma once

#include <map>
#include <string>

#include "engine/net/WebClient.h"
#include "engine/time/MainThreadQueue.h"

namespace platform {

// GETs through the browser's fetch, with the desktop client's bounds: a connect time-out (until
// the answer's headers arrive), a total time-out and a cap on the body, each an error in words fit
// for the log. The browser answers on its own event loop; each answer is posted to the main-thread
// queue, so a completion runs at the start of a later frame, never inside Get. file:// addresses
// are read from the page's own files. One client per page at a time: answers to a client that is
// gone are dropped.
class FetchWebClient final : public engine::WebClient {
public:
    FetchWebClient(engine::MainThreadQueue& mainThread, engine::WebLimits limits);
    ~FetchWebClient() override;
    FetchWebClient(const FetchWebClient&) = delete;
    FetchWebClient& operator=(const FetchWebClient&) = delete;

    void Get(const std::string& url, Completion done) override;

    // How a fetch ended, as the page reports it.
    enum class Outcome { Answered = 0, TooLarge = 1, ConnectTimedOut = 2, TimedOut = 3, Failed = 4 };
    // The page's report of fetch `id`; `text` is the body, or the browser's message on failure.
    static void Finished(int id, Outcome outcome, int status, std::string text);

private:
    engine::WebResponse Response(Outcome outcome, int status, std::string text) const;
    void Deliver(Completion done, engine::WebResponse response);

    engine::MainThreadQueue& mainThread_;
    const engine::WebLimits limits_;
    std::map<int, Completion> pending_;
    int nextId_ = 1;
};

}  // namespace platform
