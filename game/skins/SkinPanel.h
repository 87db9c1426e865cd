#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/skins/SkinMarks.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class RewardAdvertising;
class SkinType;

// One skin's panel in the shop or in the award window: shows whether the skin is in use (label
// and colour) and owned, and on a press puts an owned skin in use or unlocks a locked one
// through a rewarded advert. Its two marks live in the save file under keys of its own.
class SkinPanel : public engine::Behaviour {
public:
    // The scene's wiring and starting values.
    struct Parts {
        engine::Button* button = nullptr;
        game::SkinType* skinType = nullptr;
        engine::Color usedColor;
        engine::Color unusedColor;
        engine::Image* color = nullptr;
        State state = State::Inactive;
        Buyed buyed = Buyed::Sell;
        engine::Text* text = nullptr;
        std::string activeName;
        std::string buyedName;
        RewardAdvertising* rewardAdvertising = nullptr;
        engine::Image* adsLogo = nullptr;  // optional
    };

    explicit SkinPanel(const Parts& parts);

    // Raised when the skin becomes in use by a press or a reward.
    engine::Event<const game::SkinType&> OnClick;
    // Raised at the end of every press.
    engine::Event<> ClickedButton;

    const game::SkinType& SkinType() const { return *_skinType; }
    State CurrentState() const { return _state; }
    Buyed CurrentBuyed() const { return _buyed; }

    void SetStatesBySaveFile();
    void CheckPanelState();
    void Activate();
    void Deactivate();
    void OnRewardCallback();
    void OnButtonClick();
    void Init(RewardAdvertising* rewardAdvertising);
    void SetButtonPosition();

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    static constexpr float kAwardButtonHeight = -250.0f;

    void ShowLabel(const std::string& label);
    void ShowColour(const engine::Color& colour);
    // An owned skin needs no advert: the badge goes whenever the panel is found owned.
    void HideAdsLogo();

    engine::Ref<engine::Button> _button;
    engine::Ref<game::SkinType> _skinType;
    engine::Color _usedColor;
    engine::Color _unusedColor;
    engine::Ref<engine::Image> _color;
    State _state;
    Buyed _buyed;
    engine::Ref<engine::Text> _text;
    std::string _activeName;
    std::string _buyedName;
    engine::Ref<RewardAdvertising> _rewardAdvertising;
    engine::Ref<engine::Image> _adsLogo;
    std::string _used = "USED";
    std::string _use = "SELECT";
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace game
