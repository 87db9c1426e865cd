#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/content/GameConfig.h"

namespace game {

// The outside world of a session script: what the servers answer, how long they take (seconds
// of frame-clock time), whether the advert network fills each kind. Reachability itself is the
// session's (it installs an engine::ScriptedReachability and flips it on `network` actions).
struct ScriptedWorld {
    std::optional<std::string> version;  // none: the configuration's
    bool network = true;
    // What the remote-configuration server publishes; none: every fetch fails.
    std::optional<std::map<std::string, std::string>> remote = std::map<std::string, std::string>{};
    // Values active from an earlier run (kept in memory only).
    std::map<std::string, std::string> activeRemote;
    std::optional<std::string> storePage;  // none: the download fails
    std::map<std::string, bool> ads;       // "appOpen", "interstitial", "rewarded", "banner" -> fills; absent: fills
    double remoteDelay = 0.2;
    double storePageDelay = 0.2;
    double adsDelay = 0.3;
    std::optional<UpdateCheck> updateCheck;  // none: the configuration's
};

}  // namespace game
