#include "game/ads/BannerAdView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/SvgSize.h"

namespace game {

void BannerAdView::OnEnable() {
    if (engine::Button* strip = button.Get()) Subscribe(strip->onClick, &BannerAdView::Click);
}

void BannerAdView::Click() {
    if (onClick_) onClick_();
}

void BannerAdView::Show(const std::string& picturePath, std::function<void()> onClick) {
    if (engine::Image* image = picture.Get()) image->sprite = engine::SvgSprite(picturePath);
    onClick_ = std::move(onClick);
    gameObject().SetActive(true);
}

void BannerAdView::Hide() {
    onClick_ = nullptr;
    gameObject().SetActive(false);
}

}  // namespace game
