#include "game/remote/RemoteConfig.h"

#include <array>
#include <ctime>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace game {

using engine::Log;

engine::InstanceRef<RemoteConfig> RemoteConfig::rab{"RemoteConfig.rab"};

namespace {

constexpr const char* kVersionKey = "PHIEN_BAN";
constexpr const char* kShowOpenAppKey = "SHOW_OPENAPP";
constexpr const char* kFrequencyKey = "Hien_xen_ke";

// The date-time text of the log line: month/day/year hours:minutes:seconds, UTC.
std::string DateTimeText(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::array<char, 32> text{};
    // strftime returns the length written, so the unused rest of the buffer stays out of the
    // string.
    return std::string(text.data(), std::strftime(text.data(), text.size(), "%m/%d/%Y %H:%M:%S", &parts));
}

}  // namespace

void RemoteConfig::Awake() { rab.Claim(*this); }

void RemoteConfig::Start() {
    if (rab != this) return;  // a duplicate on its way out
    if (!service) {
        Log::Error("RemoteConfig has no remote-configuration service");
        return;
    }
    // The answer comes in a later frame, when this object may be gone; the Ref lets the callback
    // notice that.
    engine::Ref<RemoteConfig> self(this);
    service->CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        RemoteConfig* remote = self.Get();
        if (remote == nullptr) return;
        remote->dependencyStatus = status;
        if (status == DependencyStatus::Available) {
            remote->InitializeService();
        } else {
            Log::Error("Could not resolve all remote config dependencies: {0}", DependencyStatusName(status));
        }
    });
}

void RemoteConfig::InitializeService() {
    // The explicit std::string and std::int32_t name the ConfigDefault alternative instead of
    // leaving the choice to a conversion from the literal.
    const std::vector<std::pair<std::string, ConfigDefault>> defaults{
        {"config_test_string", std::string("default local string")},
        {"config_test_int", std::int32_t{1}},
        {"config_test_float", 1.0},
        {"config_test_bool", false},
    };
    service->SetDefaultsAsync(defaults, [](const RemoteTask&) {});
    Log::Info("Remote config ready!");
}

std::shared_ptr<const RemoteTask> RemoteConfig::FetchDataAsync() {
    Log::Info("Fetching data...");
    if (!service) {
        Log::Error("RemoteConfig has no remote-configuration service");
        // Completed and faulted at once; FetchComplete does not run for this task.
        return std::make_shared<const RemoteTask>(RemoteTask{true, true});
    }
    engine::Ref<RemoteConfig> self(this);
    return service->FetchAsync(std::chrono::seconds(0), [self](const RemoteTask& task) {
        if (RemoteConfig* remote = self.Get()) remote->FetchComplete(task);
    });
}

void RemoteConfig::FetchData() { FetchDataAsync(); }

void RemoteConfig::FetchComplete(const RemoteTask& fetchTask) {
    if (!fetchTask.IsCompleted) {
        Log::Error("Retrieval hasn't finished.");
        return;
    }
    // The outcome is taken from Info(), which the service updates before it calls back, not from
    // the task's IsFaulted.
    const ConfigInfo info = service->Info();
    if (info.LastFetchStatus != FetchStatus::Success) {
        Log::Error("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus",
                   FetchStatusName(info.LastFetchStatus));
        return;
    }
    // fetchTime is captured by value because the callback runs after this method has returned. The
    // ignored bool tells whether values changed, so the line is logged for an unchanged
    // configuration too.
    service->ActivateAsync([fetchTime = info.FetchTime](const RemoteTask&, bool) {
        Log::Info("Remote data loaded and ready for use. Last fetch time {0}.", DateTimeText(fetchTime));
    });
}

void RemoteConfig::ShowData() {
    if (service) ver = service->GetValue(kVersionKey).StringValue();
}

bool RemoteConfig::ShowDataAds() {
    if (!service) return false;
    std::string whyNot;
    // A key with neither an active value nor a default has empty text, which reads as false and
    // not as an error.
    const auto showOpenApp = service->GetValue(kShowOpenAppKey).BooleanValue(&whyNot);
    if (!showOpenApp) {
        Log::Error("The remote value \"{0}\" cannot be read as a bool: {1}", kShowOpenAppKey, whyNot);
        return false;
    }
    ShowOpenAppOrBanner = *showOpenApp;
    // Here a missing key does fail, because empty text is no integer; hienxenke then keeps its old
    // value.
    const auto frequency = service->GetValue(kFrequencyKey).LongValue(&whyNot);
    if (!frequency) {
        Log::Error("The remote value \"{0}\" cannot be read as a 64-bit integer: {1}", kFrequencyKey, whyNot);
        return false;
    }
    hienxenke = *frequency;
    return true;
}

}  // namespace game
