#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// The banner strip at the bottom of the screen (the BannerView object). A press on it is a click
// on the banner.
class BannerAdView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Button> button;

    void OnEnable() override;

    void Show(const std::string& picturePath, std::function<void()> onClick);
    void Hide();

private:
    void Click();

    std::function<void()> onClick_;
};

}  // namespace game
