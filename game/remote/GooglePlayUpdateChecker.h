#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The update check against the app's page on the store: downloads the page, cuts the published
// version out after the "softwareVersion\">" marker and compares it with the app's own version
// text. A different version (newer or older) shows popUpUpdate; the same version, a failed
// download or a page with no version to cut out move on to the game scene 2 s later.
class GooglePlayUpdateChecker : public engine::Behaviour {
public:
    std::string versionUrl;
    std::string currentVersion;
    std::string latestVersion;
    engine::Ref<engine::GameObject> popUpUpdate;
    engine::Ref<engine::GameObject> lopPhu;

    static constexpr float kDelaySeconds = 2.0f;
    static constexpr const char* kMarker = "softwareVersion\">";

    void Start() override;

    void UpdateApp(const std::string& linkapp);
    void tatlopphu();
    void chuyencanh1();

    // The version text of a page as the check cuts it: from one character past the end of the
    // first marker (from position 17 when there is none) up to the next "<"; nothing when the
    // page is too short or has no "<" after that start.
    static std::optional<std::string> VersionOnPage(const std::string& page);

private:
    void CheckForUpdate();
    void PageArrived(bool ok, const std::string& page);
};

}  // namespace game
