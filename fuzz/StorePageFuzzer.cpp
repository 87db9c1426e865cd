// Any bytes as the app's page on the store: a version is cut out from behind the marker (or
// from position 17 of a page without one), exactly as it stands there, up to (and never
// including) the next "<".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/remote/StorePage.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string page(reinterpret_cast<const char*>(data), size);
    const auto version = game::StorePage::PublishedVersion(page);
    const std::size_t marker = page.find(game::StorePage::kMarker);
    if (!version) return 0;
    const std::size_t length = std::string_view(game::StorePage::kMarker).size();
    const std::size_t start = marker == std::string::npos ? length : marker + length + 1;
    Require(page.compare(start, version->size(), *version) == 0);
    Require(version->find('<') == std::string::npos);
    Require(start + version->size() < page.size() && page[start + version->size()] == '<');
    return 0;
}
