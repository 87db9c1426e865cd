#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/time/Scheduler.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class DataSkins;
class RewardAdvertising;
class ShopPanel;
class SkinPanel;

// The new-skin award: after a won level it pops in with the next catalogue skin the player does
// not own yet, which the player takes through the skin's own press (a rewarded advert) or
// dismisses with the skip control shown a moment later. Each catalogue skin is offered at most
// once, in order, and one the player already owns (unlocked in the shop) is passed over; the
// catalogue position reached so far is stored under "IndexNewSkin".
class NewSkinPanel : public engine::Behaviour {
public:
    struct Parts {
        std::shared_ptr<const DataSkins> dataSkins;
        ShopPanel* shopPanel = nullptr;
        RewardAdvertising* rewardAdvertising = nullptr;
        engine::GameObject* bttSkip = nullptr;
    };

    // The offered copy's object name.
    static constexpr const char* kOfferName = "NewSkin";

    explicit NewSkinPanel(const Parts& parts);

    engine::Ref<engine::GameObject> bttSkip;

    void TryOpen();
    void ShowNewSkin();
    void OnClickButton();
    void Close();

    SkinPanel* Offered() const { return _newSkinPanel.Get(); }

    void Awake() override;
    void Start() override;

private:
    static constexpr float kSkipDelaySeconds = 0.7f;
    static constexpr float kSettleSeconds = 0.2f;

    void ShowBtnSkip();
    void PopIn();
    int StoredOfferCount() const;
    int FirstNotOwned(int from) const;

    std::shared_ptr<const DataSkins> _dataSkins;
    engine::Ref<ShopPanel> _shopPanel;
    engine::Ref<RewardAdvertising> _rewardAdvertising;
    engine::Ref<SkinPanel> _newSkinPanel;
    engine::SubscriptionId _offerClicked = 0;  // the offer's press, heard until it is taken
    int _indexNewSkin = 0;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    const engine::Vec3 _offset{0.1f, 0.1f, 0.1f};
    const float _duration = 0.3f;
    engine::Scheduler::Id _pendingSkip = 0;  // the skip control's delayed show, if still to come
};

}  // namespace game
