#include "game/skins/CounterLevels.h"

#include "game/ads/AdvertisingInterstitial.h"
#include "game/ads/RewardAdvertising.h"
#include "game/level/LevelIndexSaver.h"
#include "game/skins/NewSkinPanel.h"
#include "game/ui/CompleteLevelPanel.h"
#include "game/ui/UIHandler.h"

namespace game {

CounterLevels::CounterLevels(const Parts& parts)
    : _rewardAdvertising(parts.rewardAdvertising),
      _advertisingInterstitial(parts.advertisingInterstitial),
      _uIHandler(parts.uIHandler),
      _completeLevelPanel(parts.completeLevelPanel),
      _newSkinPanel(parts.newSkinPanel) {}

void CounterLevels::OnEnable() {
    if (_uIHandler) Subscribe(_uIHandler->NextClicked, &CounterLevels::TryShowAD);
    if (_completeLevelPanel) Subscribe(_completeLevelPanel->OpenedCompletePanel, &CounterLevels::TryShowNewSkin);
}

bool CounterLevels::AdvertBlocking() const { return _rewardAdvertising && _rewardAdvertising->InterstitialAdIsBlocking(); }

void CounterLevels::TryShowAD() {
    _currentLevelIndex = LevelIndexSaver::LoadLevel();
    // With a frequency of 1 the remainder is 0 for any index; a frequency of 3 would pass 0, 3 and
    // 6.
    if (!AdvertBlocking() && _currentLevelIndex % _frequencyShowingAD == 0 && _advertisingInterstitial) {
        _advertisingInterstitial->ShowAD();
    }
}

void CounterLevels::TryShowNewSkin() {
    _currentLevelIndex = LevelIndexSaver::LoadLevel();
    if (AdvertBlocking()) return;
    // Shifted in memory alone: saved index 4 is tested as 5, and the save is untouched.
    _currentLevelIndex += 1;
    if (_currentLevelIndex % _frequencyShowingNewSkin == 0 && _newSkinPanel) _newSkinPanel->TryOpen();
}

}  // namespace game
