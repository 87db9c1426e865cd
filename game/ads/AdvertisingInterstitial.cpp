/*
 * Calling ShowAD has no effect and reports nothing back.
 */
#include "game/ads/AdvertisingInterstitial.h"

namespace game {

void AdvertisingInterstitial::ShowAD() {}

}  // namespace game
