#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/net/WebClient.h"

namespace engine {
class MainThreadQueue;
class Network;
}  // namespace engine

namespace game {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

enum class FetchStatus { Success, Failure, Pending };
const char* FetchStatusName(FetchStatus status);

// The last fetch's outcome and when it ended.
struct ConfigInfo {
    FetchStatus LastFetchStatus = FetchStatus::Pending;
    std::chrono::system_clock::time_point FetchTime{};
    std::string error;  // why the last fetch failed, for the log
};

// An asynchronous operation of the service as its completion sees it.
struct RemoteTask {
    bool IsCompleted = false;
    bool IsFaulted = false;
};

// One value by key. Values are kept as their text (3 and "3" are the same); the typed reads
// convert that text and fail, with a reason, when it does not convert.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : text_(std::move(text)), present_(true) {}

    bool HasValue() const { return present_; }
    // The text, empty when the key has no value.
    const std::string& StringValue() const { return text_; }
    // 1, true, t, yes, y, on are true; 0, false, f, no, n, off and empty text are false
    // (letters in any case); anything else fails.
    std::optional<bool> BooleanValue(std::string* whyNot = nullptr) const;
    // A decimal integer in 64 bits, independent of locale; empty or non-numeric text fails.
    std::optional<std::int64_t> LongValue(std::string* whyNot = nullptr) const;

private:
    std::string text_;
    bool present_ = false;
};

using ConfigDefault = std::variant<std::string, std::int32_t, double, bool>;

// A remote-configuration service: in-app defaults, values fetched from a server (one JSON object
// of key to value), activated on request, read by key. The active values are kept in a file in
// the data folder, so what one run activated is active at the start of the next; the fetched
// stage lasts the run. Completions run on the main thread, at a later frame.
class RemoteConfigService : public std::enable_shared_from_this<RemoteConfigService> {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // fetchUrl: where FetchAsync GETs the published values; activeFile: where active values live;
    // maxAnswerBytes: the web client's body cap, which decides how large the file may grow.
    RemoteConfigService(engine::Network& network, engine::MainThreadQueue& mainThread, std::string fetchUrl,
                        std::filesystem::path activeFile, std::size_t maxAnswerBytes = engine::WebLimits{}.maxBodyBytes);

    // The most the active file may hold: both stages with a stored form of up to twice the
    // largest answer each (values that are not text are stored as text, their quotes escaped,
    // and every key on a line of its own). An answer whose values would not fit as both stages
    // is refused when it arrives, so every file written is read back whole.
    static std::size_t StoredCapFor(std::size_t maxAnswerBytes) { return 4 * maxAnswerBytes; }

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    void SetDefaultsAsync(const std::vector<std::pair<std::string, ConfigDefault>>& defaults,
                          std::function<void(const RemoteTask&)> done);
    // Always asks the server when cacheExpiration is zero; a fetch within cacheExpiration of
    // the last successful one completes at once from what was fetched then.
    std::shared_ptr<const RemoteTask> FetchAsync(std::chrono::seconds cacheExpiration,
                                                 std::function<void(const RemoteTask&)> done);
    void ActivateAsync(std::function<void(const RemoteTask&, bool activated)> done);
    ConfigInfo Info() const { return info_; }
    // The active value, else the default, else no value.
    ConfigValue GetValue(const std::string& key) const;

    // Values that count as active before anything is fetched (an earlier run's, in sessions);
    // written to the active file like an activation.
    void SeedActive(const std::map<std::string, std::string>& values);
    // Where fetch times come from (sessions use a clock of their own, so traces repeat).
    void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
    void Post(std::function<void()> task);
    void LoadActive();
    bool SaveActive() const;
    void FinishFetch(const std::shared_ptr<RemoteTask>& task, const std::string& body, const std::string& error,
                     const std::function<void(const RemoteTask&)>& done);

    engine::Network& network_;
    engine::MainThreadQueue& mainThread_;
    std::string fetchUrl_;
    std::filesystem::path activeFile_;
    std::size_t storedCap_;
    Clock clock_;
    std::map<std::string, std::string> defaults_;
    std::optional<std::map<std::string, std::string>> fetched_;
    std::map<std::string, std::string> active_;
    ConfigInfo info_;
    std::optional<std::chrono::system_clock::time_point> lastSuccess_;
};

}  // namespace game
