#include "game/ads/HouseAdFeed.h"

#include <nlohmann/json.hpp>

#include "engine/log/Format.h"
#include "engine/net/Url.h"
#include "engine/storage/JsonText.h"

namespace game {

namespace {

using Json = nlohmann::json;

// The match is exact and case-sensitive against AdKindName, so the feed's spelling of a kind is
// whatever that function returns.
std::optional<AdKind> KindNamed(const std::string& name) {
    for (AdKind kind : {AdKind::AppOpen, AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) {
        if (AdKindName(kind) == name) return kind;
    }
    return std::nullopt;
}

std::optional<std::string> TextField(const Json& entry, const char* key) {
    // The contains test must come first: entry is const, and operator[] on a const object needs
    // the key to exist. A value of another type counts as missing.
    if (!entry.contains(key) || !entry[key].is_string()) return std::nullopt;
    return entry[key].get<std::string>();
}

// One creative, or the reason it is refused.
std::optional<HouseCreative> ReadCreative(const Json& entry, const std::string& feedUrl, std::string& error) {
    if (!entry.is_object()) {
        error = "is not an object";
        return std::nullopt;
    }
    HouseCreative creative;
    const auto id = TextField(entry, "id");
    const auto kind = TextField(entry, "kind");
    const auto picture = TextField(entry, "picture");
    const auto headline = TextField(entry, "headline");
    const auto target = TextField(entry, "target");
    if (!kind || !KindNamed(*kind)) {
        // Reasons about a field start with "/" so that Parse can append them straight to the
        // entry's path.
        error = "/kind: must be \"appOpen\", \"interstitial\", \"rewarded\" or \"banner\"";
        return std::nullopt;
    }
    if (!picture || picture->empty()) {
        error = "/picture: must be the address of a picture";
        return std::nullopt;
    }
    const auto resolved = engine::url::Resolve(feedUrl, *picture);
    // A feed from a server may not point into the player's files; a bundled one may.
    const bool allowed = resolved && (engine::url::IsWeb(*resolved) ||
                                      (engine::url::FilePath(*resolved) && engine::url::IsFile(feedUrl)));
    if (!allowed) {
        error = "/picture: not an address the feed can point to: \"" + *picture + "\"";
        return std::nullopt;
    }
    // The target is tested as written, not resolved against the feed, so a relative one is
    // refused.
    if (!target || !engine::url::IsWeb(*target)) {
        error = "/target: must be an http or https address";
        return std::nullopt;
    }
    // Only id and headline are optional; missing or not text, they become empty strings.
    creative.id = id.value_or(std::string());
    creative.kind = *KindNamed(*kind);
    creative.picture = *resolved;
    creative.headline = headline.value_or(std::string());
    creative.target = *target;
    return creative;
}

}  // namespace

std::optional<HouseAdFeed> HouseAdFeed::Parse(const std::string& text, const std::string& feedUrl, std::string& error) {
    std::string why;
    const std::optional<Json> parsed = engine::ParseJson(text, why);
    if (!parsed) {
        error = "the advert feed is " + why;
        return std::nullopt;
    }
    const Json& document = *parsed;
    if (!document.is_object() || !document.contains("format") || document["format"] != 1 ||
        !document.contains("creatives") || !document["creatives"].is_array()) {
        error = "the advert feed is not a feed of format 1 with a list of creatives";
        return std::nullopt;
    }
    HouseAdFeed feed;
    const Json& creatives = document["creatives"];
    for (std::size_t i = 0; i < creatives.size(); ++i) {
        std::string problem;
        auto creative = ReadCreative(creatives[i], feedUrl, problem);
        if (!creative) {
            error = engine::Format("the advert feed's /creatives/{0}{1}", i, problem.starts_with("/") ? problem : " " + problem);
            return std::nullopt;
        }
        feed.creatives_.push_back(std::move(*creative));
    }
    return feed;
}

// Returns copies in feed order, empty when the feed has none of the kind.
std::vector<HouseCreative> HouseAdFeed::Of(AdKind kind) const {
    std::vector<HouseCreative> found;
    for (const HouseCreative& creative : creatives_) {
        if (creative.kind == kind) found.push_back(creative);
    }
    return found;
}

}  // namespace game
