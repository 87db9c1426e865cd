#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdPicture.h"

namespace game {

// The banner strip at the bottom of the screen (the BannerView object). A press on it is a click
// on the banner.
class BannerAdView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Button> button;

    void OnEnable() override;

    void Show(std::shared_ptr<const engine::PixelImage> pixels, std::function<void()> onClick);
    // The size in pixels a creative's picture is made for.
    engine::Vec2 PictureSize() const { return AdPicture::Size(picture.Get()); }
    void Hide();

private:
    AdPicture picture_;
    void Click();

    std::function<void()> onClick_;
};

}  // namespace game
