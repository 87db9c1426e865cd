#include "engine/render/SvgCost.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Named, so that its helpers never meet those of other files built in one unit.
namespace svg_cost {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads text left to right: numbers as SVG writes them (no hexadecimal, no infinities),
// separated by white space and commas.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    void SkipSeparators() {
        while (at_ < text_.size() && (IsSpace(text_[at_]) || text_[at_] == ',')) ++at_;
    }
    bool AtEnd() {
        SkipSeparators();
        return at_ >= text_.size();
    }
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    char Take() { return text_[at_++]; }

    std::optional<double> Number() {
        SkipSeparators();
        const std::size_t start = at_;
        std::size_t i = at_;
        if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) ++i;
        std::size_t digits = 0;
        for (; i < text_.size() && IsDigit(text_[i]); ++i) ++digits;
        if (i < text_.size() && text_[i] == '.') {
            for (++i; i < text_.size() && IsDigit(text_[i]); ++i) ++digits;
        }
        if (digits == 0) return std::nullopt;
        if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
            std::size_t e = i + 1;
            if (e < text_.size() && (text_[e] == '+' || text_[e] == '-')) ++e;
            if (e < text_.size() && IsDigit(text_[e])) {
                for (i = e; i < text_.size() && IsDigit(text_[i]); ++i) {
                }
            }
        }
        // The number as scanned above, read by strtod: the web build's C++ library has no
        // floating-point from_chars. The game never changes the C locale, so '.' is the point.
        const std::string number(text_.data() + start, i - start);
        char* end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        if (end != number.c_str() + number.size() || !std::isfinite(value)) return std::nullopt;
        at_ = i;
        return value;
    }
    // An arc's flag: one digit 0 or 1, which may stand right against the next number.
    std::optional<double> Flag() {
        SkipSeparators();
        if (Peek() != '0' && Peek() != '1') return std::nullopt;
        return Take() == '1' ? 1.0 : 0.0;
    }
    // An optional "px" unit; false when another unit follows the number.
    bool PixelUnit() {
        if (text_.substr(at_, 2) == "px") at_ += 2;
        return at_ >= text_.size() || IsSpace(text_[at_]) || text_[at_] == ',';
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// A length in user units: a number, "px" allowed; nothing for other units (%, em, mm).
std::optional<double> Length(std::string_view text) {
    Cursor cursor(text);
    const auto value = cursor.Number();
    if (!value || !cursor.PixelUnit() || !cursor.AtEnd()) return std::nullopt;
    return value;
}

std::optional<std::vector<double>> Numbers(std::string_view text) {
    Cursor cursor(text);
    std::vector<double> numbers;
    while (!cursor.AtEnd()) {
        const auto value = cursor.Number();
        if (!value) return std::nullopt;
        numbers.push_back(*value);
    }
    return numbers;
}

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;

    void Add(double x, double y) {
        if (!any) {
            x0 = x1 = x;
            y0 = y1 = y;
            any = true;
            return;
        }
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    Box Grown(double by) const { return {x0 - by, y0 - by, x1 + by, y1 + by, any}; }
};

// x' = a x + c y + e, y' = b x + d y + f, as SVG writes a matrix.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Affine Then(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
    }
    Box Of(const Box& box) const {
        Box out;
        for (const auto& [x, y] : {std::pair{box.x0, box.y0}, {box.x1, box.y0}, {box.x0, box.y1}, {box.x1, box.y1}}) {
            out.Add(a * x + c * y + e, b * x + d * y + f);
        }
        return out;
    }
};

constexpr double kDegrees = 3.14159265358979323846 / 180.0;

std::optional<Affine> OneTransform(std::string_view name, const std::vector<double>& n) {
    const std::size_t count = n.size();
    if (name == "matrix" && count == 6) return Affine{n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate" && (count == 1 || count == 2)) return Affine{1, 0, 0, 1, n[0], count == 2 ? n[1] : 0};
    if (name == "scale" && (count == 1 || count == 2)) return Affine{n[0], 0, 0, count == 2 ? n[1] : n[0], 0, 0};
    if (name == "skewX" && count == 1) return Affine{1, 0, std::tan(n[0] * kDegrees), 1, 0, 0};
    if (name == "skewY" && count == 1) return Affine{1, std::tan(n[0] * kDegrees), 0, 1, 0, 0};
    if (name == "rotate" && (count == 1 || count == 3)) {
        const double cos = std::cos(n[0] * kDegrees);
        const double sin = std::sin(n[0] * kDegrees);
        const Affine turn{cos, sin, -sin, cos, 0, 0};
        if (count == 1) return turn;
        return Affine{1, 0, 0, 1, n[1], n[2]}.Then(turn).Then(Affine{1, 0, 0, 1, -n[1], -n[2]});
    }
    return std::nullopt;
}

// "translate(10 20) rotate(45)": applied right to left, as SVG composes them.
std::optional<Affine> TransformList(std::string_view text) {
    Affine total;
    std::size_t at = 0;
    for (;;) {
        while (at < text.size() && (IsSpace(text[at]) || text[at] == ',')) ++at;
        if (at >= text.size()) return total;
        const std::size_t open = text.find('(', at);
        const std::size_t close = text.find(')', at);
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
        std::string_view name = text.substr(at, open - at);
        while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
        const auto numbers = Numbers(text.substr(open + 1, close - open - 1));
        const auto one = numbers ? OneTransform(name, *numbers) : std::nullopt;
        if (!one) return std::nullopt;
        total = total.Then(*one);
        at = close + 1;
    }
}

// Everything a path's data can reach: its points and control points (a curve stays within
// them), and an arc within its endpoints grown by its diameter.
std::optional<Box> PathBox(std::string_view data) {
    Cursor cursor(data);
    Box box;
    double x = 0, y = 0, startX = 0, startY = 0;
    char command = 0;
    const auto point = [&](bool relative, double baseX, double baseY) -> bool {
        const auto px = cursor.Number();
        const auto py = px ? cursor.Number() : std::nullopt;
        if (!py) return false;
        x = relative ? baseX + *px : *px;
        y = relative ? baseY + *py : *py;
        box.Add(x, y);
        return true;
    };
    while (!cursor.AtEnd()) {
        if (std::isalpha(static_cast<unsigned char>(cursor.Peek())) != 0) {
            command = cursor.Take();
            if (command == 'Z' || command == 'z') {
                x = startX;
                y = startY;
                command = 0;  // numbers right after a close have no command to repeat
                continue;
            }
        } else if (command == 0) {
            return std::nullopt;
        }
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        const double fromX = x, fromY = y;
        bool ok = true;
        switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'M':
                ok = point(relative, fromX, fromY);
                startX = x;
                startY = y;
                command = relative ? 'l' : 'L';  // further pairs are lines
                break;
            case 'L':
            case 'T': ok = point(relative, fromX, fromY); break;
            case 'H':
            case 'V': {
                const auto value = cursor.Number();
                ok = value.has_value();
                if (ok && std::toupper(static_cast<unsigned char>(command)) == 'H') x = relative ? fromX + *value : *value;
                if (ok && std::toupper(static_cast<unsigned char>(command)) == 'V') y = relative ? fromY + *value : *value;
                box.Add(x, y);
                break;
            }
            case 'C': ok = point(relative, fromX, fromY) && point(relative, fromX, fromY) && point(relative, fromX, fromY); break;
            case 'S':
            case 'Q': ok = point(relative, fromX, fromY) && point(relative, fromX, fromY); break;
            case 'A': {
                const auto rx = cursor.Number();
                const auto ry = rx ? cursor.Number() : std::nullopt;
                const auto turn = ry ? cursor.Number() : std::nullopt;
                const auto large = turn ? cursor.Flag() : std::nullopt;
                const auto sweep = large ? cursor.Flag() : std::nullopt;
                ok = sweep.has_value() && point(relative, fromX, fromY);
                if (ok) {
                    const double reach = 2.0 * std::max({std::abs(*rx), std::abs(*ry), std::hypot(x - fromX, y - fromY)});
                    box.Add(fromX - reach, fromY - reach);
                    box.Add(fromX + reach, fromY + reach);
                }
                break;
            }
            default: ok = false;
        }
        if (!ok) return std::nullopt;
    }
    return box;
}

using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

// The attributes of a start tag's text (what follows the element's name).
Attributes ReadAttributes(std::string_view tag) {
    Attributes attributes;
    std::size_t at = 0;
    for (;;) {
        while (at < tag.size() && (IsSpace(tag[at]) || tag[at] == '/')) ++at;
        const std::size_t nameStart = at;
        while (at < tag.size() && tag[at] != '=' && !IsSpace(tag[at]) && tag[at] != '/') ++at;
        const std::string_view name = tag.substr(nameStart, at - nameStart);
        while (at < tag.size() && IsSpace(tag[at])) ++at;
        if (name.empty() || at >= tag.size() || tag[at] != '=') return attributes;
        ++at;
        while (at < tag.size() && IsSpace(tag[at])) ++at;
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return attributes;
        const std::size_t close = tag.find(tag[at], at + 1);
        if (close == std::string_view::npos) return attributes;
        attributes.emplace_back(name, tag.substr(at + 1, close - at - 1));
        at = close + 1;
    }
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A property from the style attribute ("stroke: red; stroke-width: 2"), which wins, or the
// attribute of that name.
std::optional<std::string_view> Property(const Attributes& attributes, std::string_view name) {
    std::optional<std::string_view> found;
    for (const auto& [key, value] : attributes) {
        if (key == name) found = Trimmed(value);
    }
    for (const auto& [key, value] : attributes) {
        if (key != "style") continue;
        std::size_t at = 0;
        while (at < value.size()) {
            const std::size_t end = std::min(value.find(';', at), value.size());
            const std::string_view declaration = value.substr(at, end - at);
            const std::size_t colon = declaration.find(':');
            if (colon != std::string_view::npos && Trimmed(declaration.substr(0, colon)) == name) {
                found = Trimmed(declaration.substr(colon + 1));
            }
            at = end + 1;
        }
    }
    return found;
}

std::optional<double> Number(const Attributes& attributes, std::string_view name, double fallback) {
    const auto text = Property(attributes, name);
    return text ? Length(*text) : fallback;
}

// What an element hands down to the ones inside it.
struct Inherited {
    Affine transform;
    bool filled = true;
    bool stroked = false;
    std::optional<double> strokeWidth = 1.0;  // none: not readable
    double miterLimit = 4.0;
    bool bounded = true;  // false: nothing below can be placed (a nested picture, a bad transform)
};

Inherited Apply(const Inherited& parent, const Attributes& attributes) {
    Inherited state = parent;
    if (const auto transform = Property(attributes, "transform")) {
        const auto own = TransformList(*transform);
        if (own) state.transform = parent.transform.Then(*own);
        state.bounded = state.bounded && own.has_value();
    }
    if (const auto fill = Property(attributes, "fill")) state.filled = *fill != "none";
    if (const auto stroke = Property(attributes, "stroke")) state.stroked = *stroke != "none";
    if (Property(attributes, "stroke-width")) state.strokeWidth = Number(attributes, "stroke-width", 1.0);
    if (Property(attributes, "stroke-miterlimit")) {
        const auto limit = Number(attributes, "stroke-miterlimit", 4.0);
        state.miterLimit = limit ? std::max(*limit, 1.0) : 1e9;
    }
    return state;
}

// The element's own outline in its user units, before transform and stroke.
std::optional<Box> ShapeBox(std::string_view name, const Attributes& attributes) {
    const auto at = [&](std::string_view key) { return Number(attributes, key, 0.0); };
    Box box;
    if (name == "rect") {
        const auto x = at("x"), y = at("y"), w = at("width"), h = at("height");
        if (!x || !y || !w || !h) return std::nullopt;
        box.Add(*x, *y);
        box.Add(*x + *w, *y + *h);
    } else if (name == "circle" || name == "ellipse") {
        const auto cx = at("cx"), cy = at("cy");
        const auto rx = name == "circle" ? at("r") : at("rx");
        const auto ry = name == "circle" ? at("r") : at("ry");
        if (!cx || !cy || !rx || !ry) return std::nullopt;
        box.Add(*cx - *rx, *cy - *ry);
        box.Add(*cx + *rx, *cy + *ry);
    } else if (name == "line") {
        const auto x1 = at("x1"), y1 = at("y1"), x2 = at("x2"), y2 = at("y2");
        if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
        box.Add(*x1, *y1);
        box.Add(*x2, *y2);
    } else if (name == "polyline" || name == "polygon") {
        const auto points = Numbers(Property(attributes, "points").value_or(""));
        if (!points || points->size() % 2 != 0) return std::nullopt;
        for (std::size_t i = 0; i + 1 < points->size(); i += 2) box.Add((*points)[i], (*points)[i + 1]);
    } else {
        return PathBox(Property(attributes, "d").value_or(""));
    }
    return box;
}

bool IsShape(std::string_view name) {
    static constexpr std::array<std::string_view, 7> kShapes = {"path", "rect", "circle", "ellipse",
                                                                "line", "polyline", "polygon"};
    return std::find(kShapes.begin(), kShapes.end(), name) != kShapes.end();
}

// The picture's own area in user units: its viewBox, else its width and height.
std::optional<Box> Viewport(const Attributes& attributes) {
    if (const auto viewBox = Property(attributes, "viewBox")) {
        const auto numbers = Numbers(*viewBox);
        if (!numbers || numbers->size() != 4 || !((*numbers)[2] > 0) || !((*numbers)[3] > 0)) return std::nullopt;
        return Box{(*numbers)[0], (*numbers)[1], (*numbers)[0] + (*numbers)[2], (*numbers)[1] + (*numbers)[3], true};
    }
    const auto width = Number(attributes, "width", 0.0);
    const auto height = Number(attributes, "height", 0.0);
    if (!width || !height || !(*width > 0) || !(*height > 0)) return std::nullopt;
    return Box{0, 0, *width, *height, true};
}

class Measure {
public:
    SvgCost Run(std::string_view text) {
        std::size_t at = 0;
        while ((at = text.find('<', at)) != std::string_view::npos) {
            if (text.substr(at, 4) == "<!--") {
                at = Skip(text, at, "-->");
            } else if (text.substr(at, 9) == "<![CDATA[") {
                at = Skip(text, at, "]]>");
            } else if (text.substr(at, 2) == "<!" || text.substr(at, 2) == "<?") {
                at = Skip(text, at, ">");
            } else if (text.substr(at, 2) == "</") {
                if (beyond_ > 0) {
                    --beyond_;
                } else if (stack_.size() > 1) {
                    stack_.pop_back();
                }
                at = Skip(text, at, ">");
            } else {
                at = StartTag(text, at + 1);
            }
        }
        return cost_;
    }

private:
    static std::size_t Skip(std::string_view text, std::size_t at, std::string_view end) {
        const std::size_t found = text.find(end, at);
        return found == std::string_view::npos ? text.size() : found + end.size();
    }

    // The end of the tag, past quoted values that may hold a ">".
    static std::size_t TagEnd(std::string_view text, std::size_t at) {
        char quote = 0;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (quote != 0) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                return at;
            }
        }
        return text.size();
    }

    std::size_t StartTag(std::string_view text, std::size_t at) {
        const std::size_t end = TagEnd(text, at);
        std::string_view tag = text.substr(at, end - at);
        const bool selfClosing = !tag.empty() && tag.back() == '/';
        std::size_t nameEnd = 0;
        while (nameEnd < tag.size() && !IsSpace(tag[nameEnd]) && tag[nameEnd] != '/') ++nameEnd;
        const std::string_view name = tag.substr(0, nameEnd);
        const Attributes attributes = ReadAttributes(tag.substr(nameEnd));
        ++cost_.elements;
        Inherited state = Apply(stack_.back(), attributes);
        if (name == "svg") {
            if (!viewport_ && !rootSeen_) viewport_ = Viewport(attributes);
            state.bounded = state.bounded && !rootSeen_;  // a picture inside the picture is not placed here
            rootSeen_ = true;
        }
        if (IsShape(name)) Count(state, ShapeBox(name, attributes));
        if (selfClosing) return end;
        if (stack_.size() < kMostDepth) {
            stack_.push_back(state);
        } else {
            // Deeper than any real picture: what lies below is not placed, only counted.
            stack_.back().bounded = false;
            ++beyond_;
        }
        return end;
    }

    void Count(const Inherited& state, const std::optional<Box>& outline) {
        for (const bool stroke : {false, true}) {
            if (!(stroke ? state.stroked : state.filled)) continue;
            ++cost_.passes;
            const bool placed = state.bounded && outline && outline->any && viewport_ && (!stroke || state.strokeWidth);
            if (!placed) {
                cost_.coverage += 1.0;
                continue;
            }
            // A mitre join reaches out up to the limit times half the stroke's width.
            const double grow = stroke ? std::abs(*state.strokeWidth) * 0.5 * state.miterLimit : 0.0;
            cost_.coverage += Share(state.transform.Of(outline->Grown(grow)));
        }
    }

    double Share(const Box& box) const {
        const Box& v = *viewport_;
        const double w = std::max(0.0, std::min(box.x1, v.x1) - std::max(box.x0, v.x0));
        const double h = std::max(0.0, std::min(box.y1, v.y1) - std::max(box.y0, v.y0));
        // A shape whose box is a line still paints its row or column of pixels.
        return std::min(1.0, (w * h) / ((v.x1 - v.x0) * (v.y1 - v.y0)));
    }

    static constexpr std::size_t kMostDepth = 256;

    SvgCost cost_;
    std::vector<Inherited> stack_{Inherited{}};
    std::size_t beyond_ = 0;  // open elements below the deepest kept
    std::optional<Box> viewport_;
    bool rootSeen_ = false;
};

}  // namespace svg_cost

SvgCost SvgCost::Of(std::string_view text) { return svg_cost::Measure().Run(text); }

}  // namespace engine
