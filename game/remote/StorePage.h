#pragma once

#include <optional>
#include <string>

namespace game {

// The app's page on the store as the update check reads it: the published version stands after
// the "softwareVersion\">" marker.
class StorePage {
public:
    static constexpr const char* kMarker = "softwareVersion\">";

    // The version text as the check cuts it: from one character past the end of the first
    // marker (from position 17 when there is none) up to the next "<"; nothing when the page is
    // too short or has no "<" after that start.
    static std::optional<std::string> PublishedVersion(const std::string& page);
};

}  // namespace game
