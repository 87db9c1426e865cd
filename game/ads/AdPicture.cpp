#include "game/ads/AdPicture.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void AdPicture::Show(engine::Image* image, std::shared_ptr<const engine::PixelImage> pixels) {
    if (raster_.Get() == nullptr && image != nullptr) {
        auto& raster = image->gameObject().AddComponent<engine::RasterImage>();
        raster.color = image->color;
        raster.raycastTarget = image->raycastTarget;
        image->SetEnabled(false);
        raster_ = engine::Ref<engine::RasterImage>(&raster);
    }
    if (engine::RasterImage* raster = raster_.Get()) raster->pixels = std::move(pixels);
}

engine::Vec2 AdPicture::Size(const engine::Image* image) {
    const auto* rect = image != nullptr ? image->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) return {1080.0f, 1920.0f};
    const engine::Rect area = rect->screenRect();
    return {std::round(area.width), std::round(area.height)};
}

}  // namespace game
