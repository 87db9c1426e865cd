/*
 * Passes the advert request to Admod, then calls onReward, if given, without consulting any
 * result.
 */
#include "game/ads/RewardAdvertising.h"

#include "game/ads/Admod.h"

namespace game {

void RewardAdvertising::TryShowAD(const std::function<void()>& onReward) {
    Admod::instance.Call(&Admod::ShowRewarAD);
    if (onReward) onReward();
}

}  // namespace game
