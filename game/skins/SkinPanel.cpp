#include "game/skins/SkinPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardAdvertising.h"
#include "game/skins/SkinType.h"

namespace game {

namespace {
constexpr const char* kLockedLabel = "GET IT";
// Any other stored value, including the 0 read for a missing key, counts as not marked.
constexpr int kMarked = 1;
}  // namespace

SkinPanel::SkinPanel(const Parts& parts)
    : _button(parts.button),
      _skinType(parts.skinType),
      _usedColor(parts.usedColor),
      _unusedColor(parts.unusedColor),
      _color(parts.color),
      _state(parts.state),
      _buyed(parts.buyed),
      _text(parts.text),
      _activeName(parts.activeName),
      _buyedName(parts.buyedName),
      _rewardAdvertising(parts.rewardAdvertising),
      _adsLogo(parts.adsLogo) {}

void SkinPanel::Awake() {
    _rectTransform = gameObject().GetComponent<engine::RectTransform>();
    if (!_rectTransform) engine::Log::Error("Skin panel {0} has no rectangle to place it by", gameObject().name());
}

void SkinPanel::OnEnable() {
    if (_button) Subscribe(_button->onClick, &SkinPanel::OnButtonClick);
    CheckPanelState();
}

void SkinPanel::Start() {
    _used = "USED";
    _use = "SELECT";
    CheckPanelState();
}

void SkinPanel::SetStatesBySaveFile() {
    _state = engine::Saves().GetInt(_activeName, 0) == kMarked ? State::Active : State::Inactive;
    if (engine::Saves().GetInt(_buyedName, 0) == kMarked) {
        _buyed = Buyed::Buy;
        HideAdsLogo();
    } else {
        _buyed = Buyed::Sell;
    }
}

// Later steps override earlier ones: an owned skin in use gets SELECT and then USED. Marks are set
// here but not cleared, so clearing the in-use mark is left to Deactivate.
void SkinPanel::CheckPanelState() {
    if (_buyed == Buyed::Sell) {
        ShowLabel(kLockedLabel);
    } else {
        engine::Saves().SetInt(_buyedName, kMarked);
        ShowLabel(_use);
        HideAdsLogo();
    }
    if (_state == State::Inactive) {
        ShowColour(_unusedColor);
        return;
    }
    engine::Saves().SetInt(_activeName, kMarked);
    ShowColour(_usedColor);
    ShowLabel(_used);
}

void SkinPanel::Activate() {
    engine::Saves().SetInt(_activeName, kMarked);
    engine::Saves().SetInt(_buyedName, kMarked);
    _state = State::Active;
    _buyed = Buyed::Buy;
    CheckPanelState();
}

// Ownership is left alone, so an owned panel goes back to SELECT with the unused colour.
void SkinPanel::Deactivate() {
    engine::Saves().SetInt(_activeName, 0);
    _state = State::Inactive;
    CheckPanelState();
}

void SkinPanel::OnRewardCallback() {
    _state = State::Active;
    _buyed = Buyed::Buy;
    CheckPanelState();
    if (_skinType) {
        // The panel is already in its final state here, because the shop's handler deactivates the
        // previous skin but does not activate the chosen one.
        OnClick.Raise(*_skinType);
    } else {
        engine::Log::Error("Skin panel {0} has no skin identity to choose", gameObject().name());
    }
}

void SkinPanel::OnButtonClick() {
    if (_buyed == Buyed::Buy) {
        OnRewardCallback();
    } else if (_adsLogo) {
        HideAdsLogo();
        if (_rewardAdvertising) {
            _rewardAdvertising->TryShowAD([this] { OnRewardCallback(); });
        } else {
            engine::Log::Error("Skin panel {0} has no rewarded advert to unlock it", gameObject().name());
        }
    }
    // Must stay last: in the award window the handler is NewSkinPanel::OnClickButton, which
    // destroys this panel's object.
    ClickedButton.Raise();
}

void SkinPanel::Init(RewardAdvertising* rewardAdvertising) {
    _rewardAdvertising = rewardAdvertising;
    // Keeps x and y but flattens depth: (12, 40, 5) becomes (12, 40, 0).
    const engine::Vec3 at = transform().localPosition();
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    transform().SetLocalPosition({at.x, at.y, 0.0f});
}

void SkinPanel::SetButtonPosition() {
    if (!_button) return;
    engine::Transform& place = _button->transform();
    const engine::Vec3 at = place.localPosition();
    // Moves the button vertically and nothing else: (10, -180, 0) becomes (10, -250, 0).
    place.SetLocalPosition({at.x, kAwardButtonHeight, at.z});
}

void SkinPanel::ShowLabel(const std::string& label) {
    if (_text) _text->text = label;
}

void SkinPanel::HideAdsLogo() {
    if (_adsLogo) _adsLogo->gameObject().SetActive(false);
}

void SkinPanel::ShowColour(const engine::Color& colour) {
    if (_color) _color->color = colour;
}

}  // namespace game
