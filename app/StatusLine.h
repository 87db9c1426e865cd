#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class World;
}  // namespace engine

namespace app {

// A line of text over the level, in a dark band along the bottom of the screen: how the level
// went, or why its file could not be read. A long message is wrapped onto several lines, and
// the band grows with them. Neither takes the pointer, so drawing goes on under it.
class StatusLine {
public:
    static constexpr std::size_t kLineCharacters = 40;

    explicit StatusLine(engine::World& world);

    // Empty hides the band.
    void Show(const std::string& text);
    const std::string& shown() const { return shown_; }

    // Breaks text into lines of at most `width` bytes at spaces, else after a '/'; a word
    // longer than that is cut, between characters.
    static std::string Wrapped(const std::string& text, std::size_t width);

private:
    engine::Ref<engine::RectTransform> band_;
    engine::Ref<engine::Image> backdrop_;
    engine::Ref<engine::Text> text_;
    std::string shown_;
};

}  // namespace app
