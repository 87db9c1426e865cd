#include "platform/web/FetchWebClient.h"

#include <cmath>
#include <utility>

#include "engine/log/Format.h"
#include "engine/net/FileAddress.h"
#include "engine/net/Url.h"

extern "C" {
// platform/web/LooLinesPage.js
void loolines_page_fetch(int id, const char* url, double connectMilliseconds, double totalMilliseconds, double maxBytes);
}

namespace platform {

namespace {

FetchWebClient* current = nullptr;

double Milliseconds(double seconds) { return seconds <= 0.0 ? 1.0 : std::round(seconds * 1000.0); }

}  // namespace

FetchWebClient::FetchWebClient(engine::MainThreadQueue& mainThread, engine::WebLimits limits)
    : mainThread_(mainThread), limits_(limits) {
    current = this;
}

FetchWebClient::~FetchWebClient() {
    if (current == this) current = nullptr;
}

void FetchWebClient::Get(const std::string& url, Completion done) {
    if (engine::url::IsFile(url)) return Deliver(std::move(done), engine::ReadFileAddress(url, limits_.maxBodyBytes));
    if (!engine::url::IsWeb(url)) {
        engine::WebResponse refused;
        refused.error = "only http, https and file addresses are fetched: " + url;
        return Deliver(std::move(done), std::move(refused));
    }
    const int id = nextId_++;
    pending_.emplace(id, std::move(done));
    loolines_page_fetch(id, url.c_str(), Milliseconds(limits_.connectTimeoutSeconds),
                        Milliseconds(limits_.totalTimeoutSeconds), static_cast<double>(limits_.maxBodyBytes));
}

void FetchWebClient::Finished(int id, Outcome outcome, int status, std::string text) {
    if (current == nullptr) return;
    const auto found = current->pending_.find(id);
    if (found == current->pending_.end()) return;
    Completion done = std::move(found->second);
    current->pending_.erase(found);
    current->Deliver(std::move(done), current->Response(outcome, status, std::move(text)));
}

engine::WebResponse FetchWebClient::Response(Outcome outcome, int status, std::string text) const {
    engine::WebResponse response;
    response.status = status;
    switch (outcome) {
        case Outcome::Answered:
            if (status < 200 || status > 299) {
                response.error = engine::Format("HTTP {0}", status);
            } else {
                response.ok = true;
                response.body = std::move(text);
            }
            break;
        case Outcome::TooLarge: response.error = engine::TooLargeError(limits_.maxBodyBytes); break;
        case Outcome::ConnectTimedOut:
            response.error = engine::Format("no answer within {0} s", limits_.connectTimeoutSeconds);
            break;
        case Outcome::TimedOut:
            response.error = engine::Format("not finished within {0} s", limits_.totalTimeoutSeconds);
            break;
        case Outcome::Failed: response.error = text.empty() ? "the request failed" : std::move(text); break;
    }
    return response;
}

void FetchWebClient::Deliver(Completion done, engine::WebResponse response) {
    mainThread_.Post([done = std::move(done), response = std::move(response)] { done(response); });
}

}  // namespace platform

// Called by the page when a fetch ends; `text` is `length` bytes (a body may hold NULs).
extern "C" __attribute__((used, visibility("default"))) void loolines_page_fetched(int id, int outcome, int status,
                                                                                  const char* text, int length) {
    platform::FetchWebClient::Finished(id, static_cast<platform::FetchWebClient::Outcome>(outcome), status,
                                       std::string(text, static_cast<std::size_t>(length)));
}
