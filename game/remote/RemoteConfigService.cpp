#include "game/remote/RemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/net/Network.h"
#include "engine/storage/DurableFile.h"
#include "engine/storage/FileWriter.h"
#include "engine/time/MainThreadQueue.h"
#include "game/remote/RemoteConfigFile.h"

namespace game {

namespace {

using Json = nlohmann::json;
using Values = RemoteConfigFile::Values;

std::string Lowercase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Turns a default into text so that defaults and published values pass through the same typed
// reads: the bool false becomes "false", which BooleanValue accepts.
std::string TextOf(const ConfigDefault& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* whole = std::get_if<std::int32_t>(&value)) return engine::FormatArgument(*whole);
    return engine::FormatArgument(std::get<double>(value));
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when an added enumerator is not handled.
    return "UnavailableOther";
}

const char* FetchStatusName(FetchStatus status) {
    switch (status) {
        case FetchStatus::Success: return "Success";
        case FetchStatus::Failure: return "Failure";
        case FetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

// Compares the whole text without trimming, so " true" fails. A missing key has empty text and
// therefore reads as false; HasValue tells the two apart.
std::optional<bool> ConfigValue::BooleanValue(std::string* whyNot) const {
    const std::string text = Lowercase(text_);
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
        if (text == yes) return true;
    }
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""}) {
        if (text == no) return false;
    }
    if (whyNot != nullptr) *whyNot = engine::Format("\"{0}\" is not a bool", text_);
    return std::nullopt;
}

std::optional<std::int64_t> ConfigValue::LongValue(std::string* whyNot) const {
    std::int64_t value = 0;
    const char* begin = text_.data();
    const char* end = begin + text_.size();
    if (begin != end && *begin == '+') ++begin;  // from_chars takes no plus sign
    const auto [stop, error] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use, so "12x" yields 12 without an error;
    // comparing stop with end is what rejects it. 9223372036854775808, one above the largest
    // value, is reported as out of range instead.
    if (text_.empty() || error != std::errc{} || stop != end) {
        if (whyNot != nullptr) {
            *whyNot = text_.empty() ? std::string("there is no value")
                      : error == std::errc::result_out_of_range
                          ? engine::Format("\"{0}\" does not fit in 64 bits", text_)
                          : engine::Format("\"{0}\" is not a decimal integer", text_);
        }
        return std::nullopt;
    }
    return value;
}

RemoteConfigService::RemoteConfigService(engine::Network& network, engine::MainThreadQueue& mainThread,
                                         std::string fetchUrl, std::filesystem::path activeFile,
                                         std::size_t maxAnswerBytes)
    : network_(network),
      mainThread_(mainThread),
      fetchUrl_(std::move(fetchUrl)),
      activeFile_(std::move(activeFile)),
      storedCap_(StoredCapFor(maxAnswerBytes)),
      clock_([] { return std::chrono::system_clock::now(); }) {
    LoadActive();
}

void RemoteConfigService::Post(std::function<void()> task) { mainThread_.Post(std::move(task)); }

void RemoteConfigService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // Nothing to install on the desktop; the answer still comes later, like any other.
    Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void RemoteConfigService::SetDefaultsAsync(const std::vector<std::pair<std::string, ConfigDefault>>& defaults,
                                           std::function<void(const RemoteTask&)> done) {
    // Takes effect before the callback, so GetValue sees the defaults on return. Keys not named in
    // this call keep their earlier default.
    for (const auto& [key, value] : defaults) defaults_[key] = TextOf(value);
    Post([done = std::move(done)] {
        if (done) done(RemoteTask{true, false});
    });
}

std::shared_ptr<const RemoteTask> RemoteConfigService::FetchAsync(std::chrono::seconds cacheExpiration,
                                                                  std::function<void(const RemoteTask&)> done) {
    auto task = std::make_shared<RemoteTask>();
    // With a 60 s expiration, a success 45 s ago is reused, while one exactly 60 s ago goes to the
    // server. The cached path leaves info_ as it was, including FetchTime.
    const bool cached = cacheExpiration.count() > 0 && lastSuccess_ && fetched_ &&
                        clock_() - *lastSuccess_ < cacheExpiration;
    if (cached) {
        Post([task, done = std::move(done)] {
            task->IsCompleted = true;
            if (done) done(*task);
        });
        return task;
    }
    // A pending download does not keep the service alive; once the service is gone, the answer is
    // dropped and done is not called. The object must be owned by a shared_ptr, or this pointer is
    // empty from the start.
    std::weak_ptr<RemoteConfigService> weak = weak_from_this();
    const auto answer = [weak, task, done = std::move(done)](const engine::WebResponse& response) {
        const auto self = weak.lock();
        if (!self) return;
        // A failed response passes an empty body, so even with an empty error text the parse fails
        // and the fetch counts as a failure.
        self->FinishFetch(task, response.ok ? response.body : std::string(),
                          response.ok ? std::string() : response.error, done);
    };
    if (fetchUrl_.empty()) {
        engine::WebResponse none;
        none.error = "no remote configuration address is set";
        // Posted instead of called directly, so the caller holds the task before it completes, and
        // the failure takes the same path as a failed download.
        Post([answer, none] { answer(none); });
    } else {
        network_.web().Get(fetchUrl_, answer);
    }
    return task;
}

void RemoteConfigService::FinishFetch(const std::shared_ptr<RemoteTask>& task, const std::string& body,
                                      const std::string& error, const std::function<void(const RemoteTask&)>& done) {
    std::string problem = error;
    std::optional<Values> values;
    if (problem.empty()) values = RemoteConfigFile::ParseAnswer(body, problem);
    if (values && !activeFile_.empty()) {
        // Checked as the file would stand once they are active too, whatever is active now.
        if (const std::size_t stored = RemoteConfigFile::TextSize(*values, values); stored > storedCap_) {
            problem = engine::Format("its values would take {0} bytes stored, more than the {1} the file may hold", stored,
                                     storedCap_);
            values.reset();
        }
    }
    info_.FetchTime = clock_();
    if (values) {
        info_.LastFetchStatus = FetchStatus::Success;
        info_.error.clear();
        fetched_ = std::move(values);
        lastSuccess_ = info_.FetchTime;
        SaveActive();
    } else {
        info_.LastFetchStatus = FetchStatus::Failure;
        info_.error = problem;
        engine::Log::Error("The remote configuration could not be fetched from {0}: {1}", fetchUrl_, problem);
    }
    task->IsCompleted = true;
    task->IsFaulted = !values;
    if (done) done(*task);
}

void RemoteConfigService::ActivateAsync(std::function<void(const RemoteTask&, bool)> done) {
    // False when nothing was fetched or the fetched values equal the active ones; the file is then
    // not rewritten.
    const bool activated = fetched_.has_value() && *fetched_ != active_;
    if (activated) {
        // Replaces the whole map instead of merging. With a and b active and only a fetched, b
        // drops out and reads return its default again.
        active_ = *fetched_;
        SaveActive();
    }
    Post([done = std::move(done), activated] {
        if (done) done(RemoteTask{true, false}, activated);
    });
}

// An active value wins even when its text is empty; the default is used only when the key is
// absent from active_.
ConfigValue RemoteConfigService::GetValue(const std::string& key) const {
    if (const auto found = active_.find(key); found != active_.end()) return ConfigValue(found->second);
    if (const auto found = defaults_.find(key); found != defaults_.end()) return ConfigValue(found->second);
    return ConfigValue();
}

void RemoteConfigService::SeedActive(const std::map<std::string, std::string>& values) {
    // fetched_ stays as it is, so a later ActivateAsync can still replace these values.
    active_ = values;
    SaveActive();
}

void RemoteConfigService::LoadActive() {
    if (activeFile_.empty()) return;
    const auto document = engine::DurableFile(activeFile_).LoadJson(RemoteConfigFile::Problem, storedCap_);
    if (!document) return;
    active_ = RemoteConfigFile::Stage(*document, "active");
    if (document->contains("fetched")) fetched_ = RemoteConfigFile::Stage(*document, "fetched");
}

bool RemoteConfigService::SaveActive() const {
    if (activeFile_.empty()) return true;
    return engine::FileWrites().Write(activeFile_, engine::FileWriter::Text([active = active_, fetched = fetched_] {
        bool replaced = false;
        std::string text = RemoteConfigFile::Text(active, fetched, &replaced);
        if (replaced) engine::Log::Error("a remote value is not valid UTF-8 text and is kept with replacement characters");
        return text;
    }));
}

}  // namespace game
