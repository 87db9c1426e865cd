#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ads/HouseCreative.h"

namespace game {

// The house-ad network's feed: what it has to show, per kind.
//   { "format": 1, "creatives": [ { "id": "rate", "kind": "interstitial", "picture": "rate.svg",
//                                   "headline": "Rate the game", "target": "https://..." } ] }
// Kinds are "appOpen", "interstitial", "rewarded" and "banner"; targets must be http or https
// addresses; pictures are addresses relative to the feed (or absolute ones), file:// ones only in a
// feed that is itself a file.
class HouseAdFeed {
public:
    // The feed read from its text, with pictures resolved against feedUrl; nothing (and the
    // reason in error) when the text is not such a feed. One bad creative spoils the feed: a
    // network answering nonsense is not to be half trusted.
    static std::optional<HouseAdFeed> Parse(const std::string& text, const std::string& feedUrl, std::string& error);

    std::vector<HouseCreative> Of(AdKind kind) const;
    const std::vector<HouseCreative>& creatives() const { return creatives_; }

private:
    std::vector<HouseCreative> creatives_;
};

}  // namespace game
