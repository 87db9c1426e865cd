#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

// The rewarded-advert placement of the help and skip buttons and the skin panels: asks the ad
// service for a rewarded advert and grants the reward at once, whether or not one was shown.
class RewardAdvertising : public engine::Behaviour {
public:
    // Calls onReward exactly once, before returning, right after asking for the advert.
    void TryShowAD(const std::function<void()>& onReward);
    bool InterstitialAdIsBlocking() const { return _interstitialAdIsBlocking; }

private:
    bool _interstitialAdIsBlocking = false;  // nothing sets it
};

}  // namespace game
