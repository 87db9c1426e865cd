#include "game/ads/BannerAdView.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace game {

void BannerAdView::OnEnable() {
    if (engine::Button* strip = button.Get()) Subscribe(strip->onClick, &BannerAdView::Click);
}

void BannerAdView::Click() {
    if (onClick_) onClick_();
}

void BannerAdView::Show(std::shared_ptr<const engine::PixelImage> pixels, std::function<void()> onClick) {
    picture_.Show(picture.Get(), std::move(pixels));
    onClick_ = std::move(onClick);
    gameObject().SetActive(true);
}

void BannerAdView::Hide() {
    onClick_ = nullptr;
    gameObject().SetActive(false);
}

}  // namespace game
