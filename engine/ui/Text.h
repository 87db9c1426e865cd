#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// Text in a FontFace (the rounded one unless asked), one line per '\n', each line aligned on its own inside the rectangle;
// text wider or taller than the rectangle runs over its edges unless fitToRect asks otherwise. fontSize is the em in canvas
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
    // Keeps the text inside its rectangle, for texts that come from content of any length: lines
    // break between words to stay within the width, and while they are still too tall (or a
    // word alone too wide) the size steps down, to half the em at the least.
    bool fitToRect = false;

    Text() { Defaults(); }
    explicit Text(std::string content, float size = 48.0f) : text(std::move(content)), fontSize(size) { Defaults(); }

    void Paint(DrawContext& context, const Rect& screenRect, float pixelsPerUnit, float alpha) const override;

private:
    struct Fitted {
        std::string text;
        int pixelSize = 0;
        int widthPx = 0;
        int heightPx = 0;
        bool bold = false;
        FontFace font = FontFace::Rounded;
        // What fits: the lines and their em in pixels.
        std::vector<std::string> lines;
        int fittedSize = 0;
    };
    // Cached for as long as the text, its size and its rectangle stay the same.
    const Fitted& FitTo(RenderDevice& device, int pixelSize, const Rect& screenRect, float rim) const;
    static void SubmitRim(DrawContext& context, TextureId texture, const Rect& place, float rim, const Color& tint);
    void Defaults() {
        color = Color::Black();
        raycastTarget = false;
    }

    mutable Fitted fitted_;
};

}  // namespace engine
