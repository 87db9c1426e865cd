#include "game/remote/StorePage.h"

#include <string_view>

namespace game {

std::optional<std::string> StorePage::PublishedVersion(const std::string& page) {
    // Without the marker the page says nothing about versions: reading on from a fixed position
    // would offer every player an "update" made of whatever text stands there.
    const std::size_t marker = page.find(kMarker);
    if (marker == std::string::npos) return std::nullopt;
    const std::size_t start = marker + std::string_view(kMarker).size() + 1;
    if (start > page.size()) return std::nullopt;
    const std::size_t end = page.find('<', start);
    if (end == std::string::npos) return std::nullopt;
    return page.substr(start, end - start);
}

}  // namespace game
