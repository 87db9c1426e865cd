#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class AdvertisingInterstitial;
class CompleteLevelPanel;
class NewSkinPanel;
class RewardAdvertising;
class UIHandler;

// Decides when the new-skin award is offered (every shown level-won panel) and asks for an
// interstitial on Next; both unless an advert is blocking.
class CounterLevels : public engine::Behaviour {
public:
    struct Parts {
        RewardAdvertising* rewardAdvertising = nullptr;
        AdvertisingInterstitial* advertisingInterstitial = nullptr;
        UIHandler* uIHandler = nullptr;
        CompleteLevelPanel* completeLevelPanel = nullptr;
        NewSkinPanel* newSkinPanel = nullptr;
    };

    explicit CounterLevels(const Parts& parts);

    void OnEnable() override;

private:
    void TryShowAD();
    void TryShowNewSkin();
    bool AdvertBlocking() const;

    engine::Ref<RewardAdvertising> _rewardAdvertising;
    engine::Ref<AdvertisingInterstitial> _advertisingInterstitial;
    int _currentLevelIndex = 0;
    engine::Ref<UIHandler> _uIHandler;
    engine::Ref<CompleteLevelPanel> _completeLevelPanel;
    engine::Ref<NewSkinPanel> _newSkinPanel;
    const int _frequencyShowingAD = 1;
    const int _frequencyShowingNewSkin = 1;
};

}  // namespace game
