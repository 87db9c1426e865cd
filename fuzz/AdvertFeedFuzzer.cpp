// Any bytes as the advert network's feed, as a server or a bundled file would hand it over:
// parsing must refuse it with a reason or hand back creatives the game can use safely, with
// web targets, and pictures that point into local files only when the feed is a file itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/net/Url.h"
#include "game/ads/HouseAdFeed.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void Check(const std::string& text, const std::string& feedUrl) {
    std::string error;
    const auto feed = game::HouseAdFeed::Parse(text, feedUrl, error);
    if (!feed) {
        Require(!error.empty());
        return;
    }
    for (const game::HouseCreative& creative : feed->creatives()) {
        Require(engine::url::IsWeb(creative.target));
        Require(engine::url::IsWeb(creative.picture) ||
                (engine::url::IsFile(feedUrl) && engine::url::FilePath(creative.picture).has_value()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Check(text, "file:///srv/loolines/ads/feed.json");
    Check(text, "https://ads.example/feed/list.json");
    return 0;
}
