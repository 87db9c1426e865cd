#pragma once

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite centred on its object, following its position, rotation and scale. Disabling
// the component hides it. The picture is rasterised at its on-screen pixel size, so it stays
// crisp at any zoom; its top edge is the sprite's local +y side.
class SpriteRenderer : public Behaviour, public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite) { sprite_ = sprite; }
    const Color& color() const { return color_; }
    void SetColor(const Color& tint) { color_ = tint; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void OnEnable() override;
    void OnDisable() override;

    int drawOrder() const override { return sortingOrder_; }
    float drawDepth() const override;
    void Draw(DrawContext& context) const override;

private:
    Sprite sprite_;
    Color color_ = Color::White();
    int sortingOrder_ = 0;
};

}  // namespace engine
