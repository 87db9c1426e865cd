#include "game/remote/StorePage.h"

#include <string_view>

namespace game {

// Without the marker the position found counts as -1, so the text is read from position 17.
std::optional<std::string> StorePage::PublishedVersion(const std::string& page) {
    const std::size_t marker = page.find(kMarker);
    const std::size_t start =
        marker == std::string::npos ? std::string_view(kMarker).size() : marker + std::string_view(kMarker).size() + 1;
    if (start > page.size()) return std::nullopt;
    const std::size_t end = page.find('<', start);
    if (end == std::string::npos) return std::nullopt;
    return page.substr(start, end - start);
}

}  // namespace game
