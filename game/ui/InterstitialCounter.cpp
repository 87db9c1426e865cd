#include "game/ui/InterstitialCounter.h"

#include <limits>

#include "engine/log/Log.h"
#include "engine/storage/Stores.h"
#include "game/ads/Admod.h"
#include "game/ads/ShowBannerOpen.h"

namespace game {

std::int64_t InterstitialCounter::Frequency() {
    return ShowBannerOpen::reff.Read(&ShowBannerOpen::solanhienxenke, std::int64_t{0});
}

void InterstitialCounter::Store(int value) const {
    engine::Preferences().SetInt(key_, value);
    engine::Preferences().Flush();
    engine::Log::Info("{0}", engine::Preferences().GetInt(key_, 0));
}

void InterstitialCounter::Count() const {
    const int shown = engine::Preferences().GetInt(key_, 0);
    // Compared in 64 bits: the frequency is a 64-bit count from the remote configuration. A
    // count at the top of the stored range stays there rather than wrapping.
    if (Frequency() > static_cast<std::int64_t>(shown) && shown < std::numeric_limits<int>::max()) Store(shown + 1);
}

void InterstitialCounter::ShowAdWhenDue() const {
    const int shown = engine::Preferences().GetInt(key_, 0);
    if (Frequency() > static_cast<std::int64_t>(shown)) return;
    Admod::instance.Call(&Admod::ShowAd);
    Store(0);
}

}  // namespace game
