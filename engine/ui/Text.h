#pragma once

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// Text in a FontFace (the rounded one unless asked), one line per '\n', each line aligned on its own inside the rectangle;
// text wider or taller than the rectangle runs over its edges. fontSize is the em in canvas
// units. The device rasterises each line at its pixel size and keeps it, keyed by (text, size,
// bold, font), so a label is rasterised again only when one of them changes. Lines are placed on
// whole pixels, so glyphs stay sharp.
//
// Not a raycast target unless asked: a title over the level should not take the level's presses.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 48.0f;
    bool bold = false;
    FontFace font = FontFace::Rounded;
    // A rim of outlineWidth canvas units around every glyph, drawn under the text in its own
    // colour (times the text's opacity): the thick outline of the game's look. 0 draws none.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();
    HorizontalAlignment alignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;

    Text() { Defaults(); }
    explicit Text(std::string content, float size = 48.0f) : text(std::move(content)), fontSize(size) { Defaults(); }

    void Paint(DrawContext& context, const Rect& screenRect, float pixelsPerUnit, float alpha) const override;

private:
    static void SubmitRim(DrawContext& context, TextureId texture, const Rect& place, float rim, const Color& tint);
    void Defaults() {
        color = Color::Black();
        raycastTarget = false;
    }
};

}  // namespace engine
