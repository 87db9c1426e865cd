/*
 * Answers requests from a script, on a clock that moves only when Poll is called. Get works out
 * the response at once and stores it with a due time; Poll sets the clock, takes out what is due
 * and runs the completions. Changing the script or going offline after Get therefore does not
 * alter an answer already waiting.
 */
#include "engine/net/ScriptedWebClient.h"

#include <algorithm>
#include <utility>

#include "engine/net/FileAddress.h"
#include "engine/net/Url.h"

namespace engine {

namespace {
// Frame clocks add up 1/60 s steps; an answer due "at" a frame must not slip to the next one.
constexpr double kDueSlack = 1e-9;
}

void ScriptedWebClient::Get(const std::string& url, Completion done) {
    requests_.push_back(url);
    const auto found = answers_.find(url);
    const Answer* answer = found != answers_.end() ? &found->second : nullptr;
    Pending pending;
    // Counted from the last Poll: at 2.0 with a delay of 0.5 it is due at 2.5. Even without a
    // delay it waits for the next Poll.
    pending.due = now_ + (answer != nullptr ? answer->delaySeconds : 0.0);
    pending.order = nextOrder_++;
    pending.response = Respond(url, answer);
    pending.done = std::move(done);
    pending_.push_back(std::move(pending));
}

WebResponse ScriptedWebClient::Respond(const std::string& url, const Answer* answer) const {
    WebResponse response;
    // A scripted address stands for a server, whatever its scheme; unscripted files are local.
    if (online_ && !online_() && (answer != nullptr || !url::IsFile(url))) {
        response.error = "the network is unreachable";
    } else if (answer != nullptr) {
        response.ok = answer->body.has_value();
        if (response.ok) {
            response.body = *answer->body;
            response.status = url::IsWeb(url) ? 200 : 0;
        } else {
            response.error = answer->error;
        }
    } else if (url::IsFile(url)) {
        response = ReadFileAddress(url, WebLimits{}.maxBodyBytes);
    } else {
        response.error = "no answer for " + url;
    }
    return response;
}

void ScriptedWebClient::Poll(double unscaledSeconds) {
    now_ = unscaledSeconds;
    // Due answers leave pending_ before any completion runs, because a completion may call Get,
    // which adds to pending_ and could invalidate the iterators. Such a request waits for a later
    // Poll.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now_ + kDueSlack) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (Pending& answer : due) answer.done(answer.response);
}

}  // namespace engine
