#include "game/ads/FullScreenAdView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/SvgSize.h"

namespace game {

void FullScreenAdView::OnEnable() {
    if (engine::Button* button = closeButton.Get()) Subscribe(button->onClick, &FullScreenAdView::Close);
    if (engine::Button* button = pictureButton.Get()) Subscribe(button->onClick, &FullScreenAdView::Click);
}

bool FullScreenAdView::Present(const std::string& picturePath, const std::string& headlineText,
                               std::function<void()> onClick, std::function<void()> onClose) {
    if (showing()) return false;
    if (engine::Image* image = picture.Get()) image->sprite = engine::SvgSprite(picturePath);
    if (engine::Text* text = headline.Get()) text->text = headlineText;
    onClick_ = std::move(onClick);
    onClose_ = std::move(onClose);
    if (!onClose_) onClose_ = [] {};
    gameObject().SetActive(true);
    return true;
}

void FullScreenAdView::Click() {
    if (showing() && onClick_) onClick_();
}

void FullScreenAdView::Close() {
    if (!showing()) return;
    // State is cleared before the handler runs, so the handler may present another advert.
    const std::function<void()> closed = std::exchange(onClose_, nullptr);
    onClick_ = nullptr;
    gameObject().SetActive(false);
    closed();
}

}  // namespace game
