#include "game/skins/NewSkinPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Stores.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/RewardAdvertising.h"
#include "game/skins/DataSkins.h"
#include "game/skins/ShopPanel.h"
#include "game/skins/SkinPanel.h"
#include "game/skins/SkinSaver.h"

namespace game {

NewSkinPanel::NewSkinPanel(const Parts& parts)
    : bttSkip(parts.bttSkip),
      _dataSkins(parts.dataSkins),
      _shopPanel(parts.shopPanel),
      _rewardAdvertising(parts.rewardAdvertising) {}

void NewSkinPanel::Awake() { _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>(); }

void NewSkinPanel::Start() {
    if (bttSkip) bttSkip->SetActive(false);
}

// A damaged count below zero would name no catalogue entry: it is logged and read as nothing
// offered yet.
int NewSkinPanel::StoredOfferCount() const {
    const int stored = engine::Saves().GetInt(SkinSaver::IndexNewSkin, 0);
    if (stored >= 0) return stored;
    engine::Log::Error("Stored {0} {1} is below 0; offering from the first skin", SkinSaver::IndexNewSkin, stored);
    return 0;
}

int NewSkinPanel::FirstNotOwned(int from) const {
    const int count = _dataSkins ? _dataSkins->CountSkins() : 0;
    while (from < count && _dataSkins->IsOwned(from)) ++from;
    return from;
}

// A skin the player owns is never offered: its template shows "GET IT" whatever the save says,
// and taking it would play a rewarded advert for nothing.
void NewSkinPanel::TryOpen() {
    _indexNewSkin = FirstNotOwned(StoredOfferCount());
    const int count = _dataSkins ? _dataSkins->CountSkins() : 0;
    if (_indexNewSkin >= count) return;
    PopIn();
    _pendingSkip = runtime().scheduler().Invoke(*this, kSkipDelaySeconds, [this] { ShowBtnSkip(); });
    gameObject().SetActive(true);
    ShowNewSkin();
    engine::Log::Info("Sao khong chay vay");
}

void NewSkinPanel::PopIn() {
    engine::TweenManager& tweens = runtime().tweens();
    engine::TweenHandle sequence = tweens.Sequence();
    // The window is opened for the first time before its own Awake has run.
    if (!_canvasGroup) _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (_canvasGroup) _canvasGroup->interactable = true;
    // Overshoots to 1.1 on each axis, then settles at 1.0.
    sequence.Append(tweens.Scale(transform(), engine::Vec3{1.0f, 1.0f, 1.0f} + _offset, _duration));
    sequence.Append(tweens.Scale(transform(), {1.0f, 1.0f, 1.0f}, kSettleSeconds));
}

void NewSkinPanel::ShowNewSkin() {
    const engine::Prefab* skin = _dataSkins ? _dataSkins->GetSkin(_indexNewSkin) : nullptr;
    if (skin == nullptr) return;
    engine::GameObject& copy = runtime().world().Instantiate(*skin, &gameObject());
    copy.SetName(kOfferName);
    _newSkinPanel = copy.GetComponent<SkinPanel>();
    if (_newSkinPanel) {
        _newSkinPanel->Init(_rewardAdvertising.Get());
        _newSkinPanel->SetButtonPosition();
        _offerClicked = Subscribe(_newSkinPanel->ClickedButton, &NewSkinPanel::OnClickButton);
    }
    _indexNewSkin += 1;
    engine::Saves().SetInt(SkinSaver::IndexNewSkin, _indexNewSkin);
}

void NewSkinPanel::ShowBtnSkip() {
    if (bttSkip) bttSkip->SetActive(true);
}

void NewSkinPanel::OnClickButton() {
    SkinPanel* offered = _newSkinPanel.Get();
    if (offered == nullptr) return;
    if (_shopPanel) _shopPanel->SaveSkin(offered->SkinType());
    offered->CheckPanelState();
    Unsubscribe(_offerClicked);
    runtime().world().Destroy(offered->gameObject());
    Close();
}

// A skip control still to come belongs to this showing: left waiting, it would appear at once on
// the next award.
void NewSkinPanel::Close() {
    runtime().scheduler().Cancel(_pendingSkip);
    if (SkinPanel* offered = _newSkinPanel.Get()) {
        offered->CheckPanelState();
        runtime().world().Destroy(offered->gameObject());
    }
    gameObject().SetActive(false);
    if (bttSkip) bttSkip->SetActive(false);
}

}  // namespace game
