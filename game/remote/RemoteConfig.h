#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/InstanceRef.h"
#include "game/remote/RemoteConfigService.h"

namespace game {

// The single holder of the remotely configured values: prepares the remote-configuration
// service, registers the in-app defaults, fetches and activates on request, and copies three
// active values into plain fields: the published app version (ver), a flag nothing acts on
// (ShowOpenAppOrBanner) and the interstitial frequency (hienxenke).
//
// Reached through `rab`:
//   RemoteConfig::rab.Call(&RemoteConfig::ShowData);
class RemoteConfig : public engine::Behaviour {
public:
    static engine::InstanceRef<RemoteConfig> rab;

    // The service behind it; set by the scene builder before the object wakes.
    std::shared_ptr<RemoteConfigService> service;

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    std::string ver;
    bool ShowOpenAppOrBanner = false;
    std::int64_t hienxenke = 0;

    void Awake() override;
    void Start() override;

    // Fetches (no cache) and activates; the outcome shows only in the log and in later reads.
    std::shared_ptr<const RemoteTask> FetchDataAsync();
    // The same, for a control to call.
    void FetchData();
    // ver = active "PHIEN_BAN" as text.
    void ShowData();
    // ShowOpenAppOrBanner = active "SHOW_OPENAPP" as bool, then hienxenke = active
    // "Hien_xen_ke" as a 64-bit integer. A value that cannot be read is logged as an error and
    // ends the step there (the fields read so far keep their new values): returns false.
    [[nodiscard]] bool ShowDataAds();

private:
    void InitializeService();
    void FetchComplete(const RemoteTask& fetchTask);
};

}  // namespace game
