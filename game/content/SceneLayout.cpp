#include "game/content/SceneLayout.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/render/SvgSize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

using nlohmann::json;
using Node = LayoutNode;

// Reads one file's objects; stops at the first fault (JsonReader keeps it).
class NodeReader {
public:
    // Keeps a reference to the caller's reader, which must outlive this object and is where the
    // caller finds the error. The folder is copied.
    NodeReader(JsonReader& reader, const std::filesystem::path& artFolder) : in_(reader), art_(artFolder) {}

    // Deep enough for any window; deeper is a generated or broken file, refused before the reading
    // and the building (both recursive) could run out of stack.
    static constexpr int kDeepest = 32;

    // Reads one object and, through Each, its children. A node is returned even after a fault,
    // possibly half filled, so the caller has to ask the reader whether it may be used.
    Node Object(const json& value, const std::string& at, int depth = 0) {
        Node node;
        // The root has depth 0, so depths 0 to 32 pass and a child at depth 33 is refused before
        // any of its fields are read.
        if (depth > kDeepest) {
            in_.Fail(at, "objects are nested more than " + std::to_string(kDeepest) + " deep");
            return node;
        }
        // Kept in the node so that later checks, here and in Require, can still say where in the
        // file the object stands.
        node.pointer = at;
        in_.ExpectObject(value, at,
                         {"name", "active", "rect", "canvas", "canvasGroup", "image", "text", "button", "switch", "slider",
                          "children"});
        node.name = in_.Text(value, at, "name", std::nullopt);
        // The slash separates names in lookup paths, so an object called "A/B" could not be found:
        // the search would look for a B below an A. An empty name is taken by the controls to mean
        // that no part is given.
        if (in_.Ok() && (node.name.empty() || node.name.find('/') != std::string::npos)) {
            in_.Fail(JsonReader::Child(at, "name"), "must be a name without \"/\", not empty");
        }
        node.active = in_.Boolean(value, at, "active", true);
        // A rect is not optional in the node: without this key its default values stay, and the
        // object still gets a RectTransform. The canvas, group, image and text below are left
        // unset when their key is missing.
        if (const json* rect = in_.Find(value, at, "rect")) node.rect = Rect(*rect, JsonReader::Child(at, "rect"));
        if (const json* canvas = in_.Find(value, at, "canvas")) node.canvas = Canvas(*canvas, JsonReader::Child(at, "canvas"));
        if (const json* group = in_.Find(value, at, "canvasGroup")) {
            node.canvasGroup = Group(*group, JsonReader::Child(at, "canvasGroup"));
        }
        if (const json* image = in_.Find(value, at, "image")) node.image = Image(*image, JsonReader::Child(at, "image"));
        if (const json* text = in_.Find(value, at, "text")) node.text = Text(*text, JsonReader::Child(at, "text"));
        node.control = Control(value, at);
        in_.Each(value, at, "children", [&](const json& child, const std::string& childAt) {
            node.children.push_back(Object(child, childAt, depth + 1));
        });
        // Has to wait until the children are read, since the parts are looked up among them. After
        // a fault the tree may be incomplete, and a part reported as missing would mislead.
        if (in_.Ok()) CheckControlParts(node);
        return node;
    }

private:
    // The range is judged on the double, before it is narrowed: 1.00000001 would round to exactly
    // 1 as a float and slip through. Both 0 and 1 are allowed.
    float Fraction(const json& object, const std::string& at, std::string_view key, float fallback) {
        const double value = in_.Number(object, at, key, fallback);
        if (in_.Ok() && (value < 0.0 || value > 1.0)) in_.Fail(JsonReader::Child(at, key), "must lie between 0 and 1");
        return static_cast<float>(value);
    }

    // The same bounds for both coordinates at once; (0, 0) and (1, 1), the corners, pass. The
    // error names the point, not the coordinate at fault.
    engine::Vec2 FractionPoint(const json& object, const std::string& at, std::string_view key, engine::Vec2 fallback) {
        const engine::Vec2 point = in_.Point(object, at, key, fallback);
        if (in_.Ok() && (point.x < 0.0f || point.x > 1.0f || point.y < 0.0f || point.y > 1.0f)) {
            in_.Fail(JsonReader::Child(at, key), "must be a point with both numbers between 0 and 1");
        }
        return point;
    }

    // Unlike the size of a text, 0 is allowed here: an outline of width 0 or a slide of 0 seconds
    // is valid input.
    float NotNegative(const json& object, const std::string& at, std::string_view key, float fallback) {
        const double value = in_.Number(object, at, key, fallback);
        if (in_.Ok() && value < 0.0) in_.Fail(JsonReader::Child(at, key), "must not be negative");
        return static_cast<float>(value);
    }

    Node::RectEntry Rect(const json& value, const std::string& at) {
        Node::RectEntry rect;
        in_.ExpectObject(value, at, {"anchor", "anchorMin", "anchorMax", "pivot", "position", "size", "scale"});
        // The lines below look at the JSON directly, past the reader, so the shape has to be
        // settled first.
        if (!in_.Ok()) return rect;
        // "anchor" is shorthand for two equal anchors. Giving it along with anchorMin or anchorMax
        // would leave two answers to the same question, so that is an error instead of a silent
        // choice.
        const bool pinned = value.contains("anchor");
        if (pinned && (value.contains("anchorMin") || value.contains("anchorMax"))) {
            in_.Fail(JsonReader::Child(at, "anchor"), "is not given together with anchorMin or anchorMax");
            return rect;
        }
        if (pinned) {
            // The fallback is not used here, because the key is known to be present.
            rect.anchorMin = rect.anchorMax = FractionPoint(value, at, "anchor", {});
        } else {
            rect.anchorMin = FractionPoint(value, at, "anchorMin", engine::Vec2{0.5f, 0.5f});
            rect.anchorMax = FractionPoint(value, at, "anchorMax", engine::Vec2{0.5f, 0.5f});
        }
        // With the shorthand the pivot follows the anchor unless it is given: "anchor" [1, 0]
        // alone sets both anchors and the pivot to (1, 0). Otherwise the pivot defaults to the
        // middle.
        rect.pivot = FractionPoint(value, at, "pivot", pinned ? rect.anchorMin : engine::Vec2{0.5f, 0.5f});
        rect.position = in_.Point(value, at, "position", engine::Vec2{});
        rect.size = in_.Point(value, at, "size", engine::Vec2{100.0f, 100.0f});
        rect.scale = in_.Point(value, at, "scale", engine::Vec2{1.0f, 1.0f});
        if (!in_.Ok()) return rect;
        // Judged for each axis by itself. With anchors at x 0 and 1 a width of -40 passes, while
        // with both at 0.5 it is refused. The exact comparison of floats suits the shorthand,
        // which copies one point into both anchors.
        const bool badSize = (rect.anchorMin.x == rect.anchorMax.x && rect.size.x < 0.0f) ||
                             (rect.anchorMin.y == rect.anchorMax.y && rect.size.y < 0.0f);
        if (badSize) in_.Fail(JsonReader::Child(at, "size"), "must not be negative where the anchors meet");
        if (rect.scale.x < 0.0f || rect.scale.y < 0.0f) in_.Fail(JsonReader::Child(at, "scale"), "must not be negative");
        return rect;
    }

    Node::CanvasEntry Canvas(const json& value, const std::string& at) {
        Node::CanvasEntry canvas;
        in_.ExpectObject(value, at, {"sortingOrder", "referenceResolution", "match"});
        canvas.sortingOrder = in_.Integer(value, at, "sortingOrder", 0);
        canvas.referenceResolution = in_.Point(value, at, "referenceResolution", engine::Vec2{1080.0f, 1920.0f});
        if (in_.Ok() && (canvas.referenceResolution.x <= 0.0f || canvas.referenceResolution.y <= 0.0f)) {
            in_.Fail(JsonReader::Child(at, "referenceResolution"), "must be a width and a height above 0");
        }
        const json* match = in_.Find(value, at, "match");
        if (match != nullptr && !(match->is_string() && match->get<std::string>() == "expand")) {
            canvas.match = Fraction(value, at, "match", 0.5f);
        }
        return canvas;
    }

    // The defaults are the neutral ones: an empty "canvasGroup" object gives full opacity and
    // leaves input enabled.
    Node::CanvasGroupEntry Group(const json& value, const std::string& at) {
        Node::CanvasGroupEntry group;
        in_.ExpectObject(value, at, {"alpha", "interactable", "blocksRaycasts"});
        group.alpha = Fraction(value, at, "alpha", 1.0f);
        group.interactable = in_.Boolean(value, at, "interactable", true);
        group.blocksRaycasts = in_.Boolean(value, at, "blocksRaycasts", true);
        return group;
    }

    engine::Color Colour(const json& object, const std::string& at, std::string_view key, const engine::Color& fallback) {
        const json* value = in_.Find(object, at, key);
        // A missing colour is not a fault and takes the fallback; a malformed one is reported
        // below.
        if (value == nullptr) return fallback;
        const std::string where = JsonReader::Child(at, key);
        // A value that is not a string becomes empty text, which fails the length test, so numbers
        // and lists get the same message as a misspelt colour.
        const std::string text = value->is_string() ? value->get<std::string>() : std::string();
        // Length 7 is "#" with three pairs of digits, length 9 with four. The length is tested
        // before text[0] is read, and the digits before stoi, which would throw on text without a
        // number. The lambda takes unsigned char because isxdigit is undefined for negative
        // values.
        const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                                std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
        if (!wellFormed) {
            in_.Fail(where, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
            return fallback;
        }
        // Channel i starts after "#" and i pairs. In "#ff8000", channel(1) reads "80" at position
        // 3, which is 128 and gives about 0.502. With three pairs the alpha is 1.
        auto channel = [&](std::size_t i) { return static_cast<float>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f; };
        return {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1.0f};
    }

    // A plain file name keeps a layout from reaching outside the art folder.
    std::string Picture(const json& object, const std::string& at) {
        const std::string name = in_.Text(object, at, "picture", std::string());
        // An image without a picture is valid: the empty string travels on and ApplyGraphics then
        // sets no sprite, leaving the colour.
        if (!in_.Ok() || name.empty()) return {};
        const std::string where = JsonReader::Child(at, "picture");
        // The allowed characters include no path separator and the name may not start with a dot,
        // so neither "../a.svg" nor "icons/a.svg" passes; "play-button.svg" does.
        const bool plain = name.size() > 4 && name.ends_with(".svg") && name.front() != '.' &&
                           std::all_of(name.begin(), name.end(), [](unsigned char c) {
                               return std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.';
                           });
        if (!plain) {
            in_.Fail(where, "must be the file name of an SVG picture (letters, digits, \"-\", \"_\", \".\")");
            return {};
        }
        const std::filesystem::path file = art_ / name;
        std::error_code ignored;
        // The overload with an error code returns false instead of throwing, so a path that cannot
        // be examined is reported like a missing picture.
        if (!std::filesystem::is_regular_file(file, ignored)) {
            in_.Fail(where, "no such picture in " + art_.string() + ": \"" + name + "\"");
            return {};
        }
        // The node stores the joined path, not the bare name, so building needs no knowledge of
        // the art folder.
        return file.string();
    }

    Node::ImageEntry Image(const json& value, const std::string& at) {
        Node::ImageEntry image;
        in_.ExpectObject(value, at, {"picture", "color", "preserveAspect", "raycastTarget"});
        image.picture = Picture(value, at);
        image.color = Colour(value, at, "color", engine::Color::White());
        image.preserveAspect = in_.Boolean(value, at, "preserveAspect", false);
        // Images catch the pointer unless told otherwise, while texts, read below, let it through
        // by default; a label on a button thus does not get in its way.
        image.raycastTarget = in_.Boolean(value, at, "raycastTarget", true);
        return image;
    }

    Node::TextEntry Text(const json& value, const std::string& at) {
        Node::TextEntry text;
        in_.ExpectObject(value, at,
                         {"text", "size", "color", "font", "bold", "align", "verticalAlign", "raycastTarget", "outline", "fit"});
        text.text = in_.Text(value, at, "text", std::string());
        text.size = static_cast<float>(in_.Number(value, at, "size", 48.0));
        if (in_.Ok() && text.size <= 0.0f) in_.Fail(JsonReader::Child(at, "size"), "must be above 0");
        text.color = Colour(value, at, "color", engine::Color::Black());
        text.font = static_cast<engine::FontFace>(in_.Choice(value, at, "font", {"rounded", "plain"}, 0));
        text.bold = in_.Boolean(value, at, "bold", false);
        text.align = static_cast<engine::HorizontalAlignment>(in_.Choice(value, at, "align", {"left", "center", "right"}, 1));
        text.verticalAlign =
            static_cast<engine::VerticalAlignment>(in_.Choice(value, at, "verticalAlign", {"top", "middle", "bottom"}, 1));
        text.raycastTarget = in_.Boolean(value, at, "raycastTarget", false);
        text.fit = in_.Boolean(value, at, "fit", false);
        if (const json* outline = in_.Find(value, at, "outline")) {
            const std::string where = JsonReader::Child(at, "outline");
            in_.ExpectObject(*outline, where, {"width", "color"});
            text.outlineWidth = NotNegative(*outline, where, "width", 4.0f);
            text.outlineColor = Colour(*outline, where, "color", engine::Color::Black());
        }
        return text;
    }

    Node::ControlEntry Control(const json& value, const std::string& at) {
        Node::ControlEntry control;
        int given = 0;
        // Counts the keys beforehand because the chain below stops at the first match: an object
        // with both a button and a slider would become a button and the slider would be dropped
        // without a word.
        for (const char* key : {"button", "switch", "slider"}) given += value.is_object() && value.contains(key) ? 1 : 0;
        if (given > 1 && in_.Ok()) {
            in_.Fail(at, "has more than one of button, switch and slider");
            return control;
        }
        if (const json* button = in_.Find(value, at, "button")) {
            const std::string where = JsonReader::Child(at, "button");
            control.kind = Node::ControlKind::Button;
            in_.ExpectObject(*button, where, {"interactable"});
            control.interactable = in_.Boolean(*button, where, "interactable", true);
        } else if (const json* toggle = in_.Find(value, at, "switch")) {
            const std::string where = JsonReader::Child(at, "switch");
            control.kind = Node::ControlKind::Switch;
            in_.ExpectObject(*toggle, where, {"isOn", "knob", "onGraphic", "knobInset", "slideSeconds", "interactable"});
            control.isOn = in_.Boolean(*toggle, where, "isOn", false);
            // Part names are just stored at this point; whether such objects exist is checked by
            // CheckControlParts once the children are read.
            control.knob = in_.Text(*toggle, where, "knob", std::string());
            control.onGraphic = in_.Text(*toggle, where, "onGraphic", std::string());
            control.knobInset = static_cast<float>(in_.Number(*toggle, where, "knobInset", 0.0));
            control.slideSeconds = NotNegative(*toggle, where, "slideSeconds", 0.12f);
            control.interactable = in_.Boolean(*toggle, where, "interactable", true);
        } else if (const json* slider = in_.Find(value, at, "slider")) {
            const std::string where = JsonReader::Child(at, "slider");
            control.kind = Node::ControlKind::Slider;
            in_.ExpectObject(*slider, where, {"min", "max", "value", "fill", "handle", "interactable"});
            control.min = static_cast<float>(in_.Number(*slider, where, "min", 0.0));
            control.max = static_cast<float>(in_.Number(*slider, where, "max", 1.0));
            // Starts at min when no value is given. With min 5 and max 10 the slider begins at 5,
            // where a fixed fallback of 0 would break the range test below.
            control.value = static_cast<float>(in_.Number(*slider, where, "value", control.min));
            // Equal bounds are refused as well, so the range has a length above 0. A min of 5
            // without a max fails here, since max is then 1.
            if (in_.Ok() && control.max <= control.min) in_.Fail(JsonReader::Child(where, "max"), "must be above min");
            if (in_.Ok() && (control.value < control.min || control.value > control.max)) {
                in_.Fail(JsonReader::Child(where, "value"), "must lie between min and max");
            }
            control.fill = in_.Text(*slider, where, "fill", std::string());
            control.handle = in_.Text(*slider, where, "handle", std::string());
            control.interactable = in_.Boolean(*slider, where, "interactable", true);
        }
        return control;
    }

    // The parts a switch or slider names must be objects below it.
    void CheckControlParts(const Node& node) {
        // For an object without a control this gives "slider", but neither branch at the end runs
        // then, so the key is not used.
        const char* key = node.control.kind == Node::ControlKind::Switch ? "switch" : "slider";
        auto below = [&](const std::string& name, const char* field, bool needsGraphic) {
            // An empty name means the control goes without that part, which is allowed.
            if (name.empty() || !in_.Ok()) return;
            const Node* found = nullptr;
            // The search begins at the children, so a control cannot be its own part even if it
            // bears the name. PartBelow searches the live objects in the same way.
            for (const Node& child : node.children) {
                if ((found = SceneLayout::FindNode(child, name)) != nullptr) break;
            }
            // Points at the field that names the part, for example "/root/children/0/switch/knob",
            // not at the part.
            const std::string where = JsonReader::Child(JsonReader::Child(node.pointer, key), field);
            if (found == nullptr) {
                in_.Fail(where, "no object named \"" + name + "\" below this control");
            } else if (needsGraphic && !found->image && !found->text) {
                in_.Fail(where, "\"" + name + "\" has neither an image nor a text to show");
            }
        };
        if (node.control.kind == Node::ControlKind::Switch) {
            below(node.control.knob, "knob", false);
            below(node.control.onGraphic, "onGraphic", true);
        } else if (node.control.kind == Node::ControlKind::Slider) {
            below(node.control.fill, "fill", false);
            below(node.control.handle, "handle", false);
        }
    }

    JsonReader& in_;
    std::filesystem::path art_;
};

// Answers from the file's data whether the built object will carry a part. Object and
// RectTransform are true without a look at the node, because BuildNode gives each object a rect. A
// new Part needs a case here and in PartName.
bool HasPart(const Node& node, SceneLayout::Part part) {
    switch (part) {
        case SceneLayout::Part::Object:
        case SceneLayout::Part::RectTransform: return true;
        case SceneLayout::Part::Button: return node.control.kind == Node::ControlKind::Button;
        case SceneLayout::Part::Switch: return node.control.kind == Node::ControlKind::Switch;
        case SceneLayout::Part::Slider: return node.control.kind == Node::ControlKind::Slider;
        case SceneLayout::Part::Text: return node.text.has_value();
        case SceneLayout::Part::Image: return node.image.has_value();
        case SceneLayout::Part::CanvasGroup: return node.canvasGroup.has_value();
    }
    return false;
}

// Each text starts with a space because Require appends it to a sentence: "must be an object"
// becomes "must be an object with a button". A plain object adds nothing.
const char* PartName(SceneLayout::Part part) {
    switch (part) {
        case SceneLayout::Part::Object: return "";
        case SceneLayout::Part::RectTransform: return " with a rect";
        case SceneLayout::Part::Button: return " with a button";
        case SceneLayout::Part::Switch: return " with a switch";
        case SceneLayout::Part::Slider: return " with a slider";
        case SceneLayout::Part::Text: return " with a text";
        case SceneLayout::Part::Image: return " with an image";
        case SceneLayout::Part::CanvasGroup: return " with a canvasGroup";
    }
    return "";
}

// Splits "A/B" into its first name and the rest.
std::pair<std::string_view, std::string_view> FirstName(std::string_view path) {
    // "A/B/C" gives "A" and "B/C"; "A" gives "A" and an empty rest. Both are views into the
    // caller's text and live no longer than it does.
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// Searches depth first, parents before children, and returns the first match or null. A step in
// the path may skip levels: "Panel/Close" also finds a Close inside a Header inside the Panel.
// Where names repeat, the earlier branch wins. The two function arguments let the same search run
// over nodes and live objects.
template <class Item, class NameOf, class ChildrenOf>
const Item* FindIn(const Item& item, std::string_view path, const NameOf& nameOf, const ChildrenOf& childrenOf) {
    const auto [first, rest] = FirstName(path);
    if (nameOf(item) == first) {
        // This was the last name of the path, so the item itself is the answer.
        if (rest.empty()) return &item;
        for (const Item* child : childrenOf(item)) {
            if (const Item* found = FindIn(*child, rest, nameOf, childrenOf)) return found;
        }
    }
    // Reached when this name does not match, or matches without the rest below it. The whole path
    // is then tried again further down, so an outer "Panel" without a Close does not hide an inner
    // one that has it.
    for (const Item* child : childrenOf(item)) {
        if (const Item* found = FindIn(*child, path, nameOf, childrenOf)) return found;
    }
    return nullptr;
}

// Runs for each node, whether or not the file gives it a rect; HasPart counts on that.
void ApplyRect(engine::GameObject& object, const Node::RectEntry& entry) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = entry.anchorMin;
    rect.anchorMax = entry.anchorMax;
    rect.pivot = entry.pivot;
    rect.sizeDelta = entry.size;
    rect.SetAnchoredPosition(entry.position);
    rect.SetLocalScale(entry.scale);
}

void ApplyGraphics(engine::GameObject& object, const Node& node) {
    if (node.image) {
        auto& image = object.AddComponent<engine::Image>();
        // At the picture's own proportions, which preserveAspect keeps.
        if (!node.image->picture.empty()) image.sprite = engine::SvgSprite(node.image->picture);
        image.color = node.image->color;
        image.preserveAspect = node.image->preserveAspect;
        image.raycastTarget = node.image->raycastTarget;
    }
    if (node.text) {
        auto& text = object.AddComponent<engine::Text>(node.text->text, node.text->size);
        text.color = node.text->color;
        text.font = node.text->font;
        text.bold = node.text->bold;
        text.alignment = node.text->align;
        text.verticalAlignment = node.text->verticalAlign;
        text.raycastTarget = node.text->raycastTarget;
        text.outlineWidth = node.text->outlineWidth;
        text.outlineColor = node.text->outlineColor;
        text.fitToRect = node.text->fit;
    }
}

// Declared ahead because BuildNode and BuildChildren call each other. The depth limit applied
// while reading bounds this recursion too.
void BuildNode(engine::GameObject& object, const Node& node);

void BuildChildren(engine::GameObject& object, const Node& node) {
    for (const Node& child : node.children) BuildNode(object.CreateChild(child.name), child);
}

// Finds a control's part by name among the objects below it and returns the wanted component, or
// null when the name is empty, no object has it or the object lacks the component.
template <class Part>
Part* PartBelow(engine::GameObject& control, const std::string& name) {
    if (name.empty()) return nullptr;
    for (engine::Transform* child : control.transform().children()) {
        if (engine::GameObject* found = SceneLayout::Find(child->gameObject(), name)) return found->GetComponent<Part>();
    }
    return nullptr;
}

// Controls go on after the children: their parts (knob, fill, handle) are children.
void ApplyControl(engine::GameObject& object, const Node::ControlEntry& entry) {
    switch (entry.kind) {
        case Node::ControlKind::None: return;
        case Node::ControlKind::Button: object.AddComponent<engine::Button>().interactable = entry.interactable; return;
        case Node::ControlKind::Switch: {
            auto& toggle = object.AddComponent<engine::Switch>();
            toggle.interactable = entry.interactable;
            toggle.knob = PartBelow<engine::RectTransform>(object, entry.knob);
            toggle.onGraphic = PartBelow<engine::Graphic>(object, entry.onGraphic);
            toggle.knobInset = entry.knobInset;
            toggle.slideSeconds = entry.slideSeconds;
            // The starting state goes in after the knob, graphic and inset, so it is applied to a
            // switch that already has its parts.
            toggle.SetIsOnWithoutNotify(entry.isOn);
            return;
        }
        case Node::ControlKind::Slider: {
            auto& slider = object.AddComponent<engine::Slider>();
            slider.interactable = entry.interactable;
            slider.minValue = entry.min;
            slider.maxValue = entry.max;
            slider.fillRect = PartBelow<engine::RectTransform>(object, entry.fill);
            slider.handleRect = PartBelow<engine::RectTransform>(object, entry.handle);
            // Comes after the bounds and the rects: the value read from the file belongs to that
            // range, not to the one a new slider starts with.
            slider.SetValueWithoutNotify(entry.value);
            return;
        }
    }
}

void BuildNode(engine::GameObject& object, const Node& node) {
    object.SetName(node.name);
    ApplyRect(object, node.rect);
    if (node.canvas) {
        auto& canvas = object.AddComponent<engine::Canvas>();
        canvas.sortingOrder = node.canvas->sortingOrder;
        canvas.referenceResolution = node.canvas->referenceResolution;
        canvas.screenMatch = node.canvas->match ? engine::Canvas::ScreenMatch::WidthOrHeight : engine::Canvas::ScreenMatch::Expand;
        canvas.matchWidthOrHeight = node.canvas->match.value_or(canvas.matchWidthOrHeight);
    }
    if (node.canvasGroup) {
        auto& group = object.AddComponent<engine::CanvasGroup>();
        group.alpha = node.canvasGroup->alpha;
        group.interactable = node.canvasGroup->interactable;
        group.blocksRaycasts = node.canvasGroup->blocksRaycasts;
    }
    ApplyGraphics(object, node);
    BuildChildren(object, node);
    ApplyControl(object, node.control);
    object.SetActive(node.active);
}

}  // namespace

std::optional<SceneLayout> SceneLayout::Load(const std::string& path, const std::filesystem::path& artFolder, DataError& error) {
    const std::optional<json> document = JsonReader::ParseFile(path, error);
    if (!document) return std::nullopt;
    return Read(path, *document, artFolder, error);
}

// Checks the format number, then reads the tree from "root". Errors carry `file` as the name of
// the source, and the document itself may come from anywhere.
std::optional<SceneLayout> SceneLayout::Read(const std::string& file, const json& document,
                                             const std::filesystem::path& artFolder, DataError& error) {
    JsonReader in(file);
    in.ExpectObject(document, "", {"format", "root"});
    const int format = in.Integer(document, "", "format", std::nullopt);
    if (in.Ok() && format != 1) in.Fail("/format", "must be 1");
    Node root;
    if (const json* value = in.Find(document, "", "root")) {
        root = NodeReader(in, artFolder).Object(*value, "/root");
    } else if (in.Ok()) {
        in.Fail("/root", "is required");
    }
    if (!in.Ok()) {
        error = in.Error();
        return std::nullopt;
    }
    return SceneLayout(file, std::move(root));
}

// Checks the needs in the order given and stops at the first one unmet. A missing object is
// reported at the root, since it has no place of its own; an object without the needed part is
// reported where it stands. The part is tested on the first object matching the path, the one that
// a lookup by this path returns.
bool SceneLayout::Require(const std::vector<Need>& needs, DataError& error) const {
    for (const Need& need : needs) {
        const Node* found = FindNode(root_, need.path);
        if (found == nullptr) {
            error = {file_, root_.pointer, std::string("needs an object named \"") + need.path + "\"" + PartName(need.part)};
            return false;
        }
        if (!HasPart(*found, need.part)) {
            error = {file_, found->pointer, std::string("must be an object") + PartName(need.part)};
            return false;
        }
    }
    return true;
}

void SceneLayout::Build(engine::GameObject& root) const { BuildNode(root, root_); }

// The root itself can match, as well as anything below it. Null means nothing does.
engine::GameObject* SceneLayout::Find(engine::GameObject& root, std::string_view path) {
    auto nameOf = [](const engine::GameObject& object) -> const std::string& { return object.name(); };
    auto childrenOf = [](const engine::GameObject& object) {
        std::vector<const engine::GameObject*> children;
        for (const engine::Transform* child : object.transform().children()) children.push_back(&child->gameObject());
        return children;
    };
    // FindIn works on const objects, and taking const away again is valid because the root came in
    // as non-const.
    return const_cast<engine::GameObject*>(FindIn<engine::GameObject>(root, path, nameOf, childrenOf));
}

// The result points into the tree passed in, so it holds as long as that tree is neither changed
// nor destroyed.
const LayoutNode* SceneLayout::FindNode(const LayoutNode& root, std::string_view path) {
    auto nameOf = [](const Node& node) -> const std::string& { return node.name; };
    auto childrenOf = [](const Node& node) {
        std::vector<const Node*> children;
        for (const Node& child : node.children) children.push_back(&child);
        return children;
    };
    return FindIn<Node>(root, path, nameOf, childrenOf);
}

}  // namespace game
