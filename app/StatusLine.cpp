#include "app/StatusLine.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

constexpr float kFontSize = 44.0f;  // canvas units on the 1080 x 1920 reference screen
constexpr float kLineHeight = kFontSize * 1.25f;
constexpr float kPadding = 28.0f;
constexpr float kBottomGap = 60.0f;
const engine::Color kBackdrop{0.1f, 0.12f, 0.16f, 0.78f};

// The place to break a line of at most `width` bytes that starts at `from`: the last space, or
// else just after the last '/', or else a cut that does not fall inside a character.
std::size_t BreakAt(const std::string& text, std::size_t from, std::size_t width) {
    if (text.size() - from <= width) return text.size();
    const std::string_view window(text.data() + from, width + 1);
    if (const auto space = window.rfind(' '); space != std::string_view::npos && space > 0) return from + space;
    if (const auto slash = window.rfind('/', width - 1); slash != std::string_view::npos) return from + slash + 1;
    std::size_t cut = from + width;
    while (cut > from + 1 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

}  // namespace

StatusLine::StatusLine(engine::World& world) {
    auto& canvasObject = world.CreateObject("Status Canvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 100;  // over any menu the game may have
    canvas.matchWidthOrHeight = 0.0f;  // the text keeps its size across phone heights

    auto& bandObject = canvasObject.CreateChild("Status Band");
    band_ = bandObject.AddComponent<engine::RectTransform>();
    backdrop_ = bandObject.AddComponent<engine::Image>(kBackdrop);
    backdrop_->raycastTarget = false;

    auto& textObject = bandObject.CreateChild("Status Text");
    textObject.AddComponent<engine::RectTransform>().FillParent(kPadding);
    text_ = textObject.AddComponent<engine::Text>("", kFontSize);
    text_->color = engine::Color::White();
    text_->bold = true;
    Show("");
}

void StatusLine::Show(const std::string& text) {
    shown_ = text;
    const std::string lines = Wrapped(text, kLineCharacters);
    const auto count = static_cast<float>(std::ranges::count(lines, '\n') + 1);
    band_->anchorMin = {0.0f, 0.0f};
    band_->anchorMax = {1.0f, 0.0f};
    band_->pivot = {0.5f, 0.0f};
    band_->sizeDelta = {0.0f, count * kLineHeight + 2.0f * kPadding};
    band_->SetAnchoredPosition({0.0f, kBottomGap});
    text_->text = lines;
    band_->gameObject().SetActive(!text.empty());
}

std::string StatusLine::Wrapped(const std::string& text, std::size_t width) {
    std::string lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = BreakAt(text, from, width);
        if (!lines.empty()) lines += '\n';
        lines += text.substr(from, end - from);
        from = end;
        while (from < text.size() && text[from] == ' ') ++from;
    }
    return lines;
}

}  // namespace app
