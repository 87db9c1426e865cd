#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/WebClient.h"

namespace engine {

// A web client whose answers a script decides: per address, a body (or a failure) and how many
// seconds of frame-clock time the answer takes. Answers are released by Poll, at the first frame
// whose clock has reached them, in the order they fall due (ties in request order), so the same
// script gives the same frames every run. Addresses without a script: file:// ones are read
// from disk, others fail. While `online` says no, every request fails after its delay, except
// unscripted file:// ones.
class ScriptedWebClient final : public WebClient {
public:
    struct Answer {
        std::optional<std::string> body;  // none: the request fails
        double delaySeconds = 0.0;
        std::string error = "the server did not answer";
    };

    void SetAnswer(const std::string& url, Answer answer) { answers_[url] = std::move(answer); }
    void SetOnline(std::function<bool()> online) { online_ = std::move(online); }

    void Get(const std::string& url, Completion done) override;
    void Poll(double unscaledSeconds) override;

    // Every address asked for so far, in order.
    const std::vector<std::string>& requests() const { return requests_; }

private:
    struct Pending {
        double due = 0.0;
        std::uint64_t order = 0;
        WebResponse response;
        Completion done;
    };
    WebResponse Respond(const std::string& url, const Answer* answer) const;

    std::map<std::string, Answer> answers_;
    std::function<bool()> online_;
    std::vector<Pending> pending_;
    std::vector<std::string> requests_;
    double now_ = 0.0;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
