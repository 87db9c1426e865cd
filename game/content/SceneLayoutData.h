#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/ui/Text.h"

namespace game {

// One object of a window as its layout file describes it (see docs/scene-layout.md). Parts that
// are absent in the file are empty optionals.
struct LayoutNode {
    struct RectEntry {
        engine::Vec2 anchorMin{0.0f, 0.0f};
        engine::Vec2 anchorMax{1.0f, 1.0f};
        engine::Vec2 pivot{0.5f, 0.5f};
        engine::Vec2 position{0.0f, 0.0f};
        engine::Vec2 size{0.0f, 0.0f};
        engine::Vec2 scale{1.0f, 1.0f};
    };
    struct CanvasEntry {
        int sortingOrder = 0;
        engine::Vec2 referenceResolution{1080.0f, 1920.0f};
        std::optional<float> match;  // none: the reference fits whole (Canvas::ScreenMatch::Expand)
    };
    struct CanvasGroupEntry {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    struct ImageEntry {
        std::string picture;  // absolute path; empty for a plain rectangle
        engine::Color color = engine::Color::White();
        bool preserveAspect = false;
        bool raycastTarget = true;
    };
    struct TextEntry {
        std::string text;
        float size = 48.0f;
        engine::Color color = engine::Color::Black();
        engine::FontFace font = engine::FontFace::Rounded;
        bool bold = false;
        engine::HorizontalAlignment align = engine::HorizontalAlignment::Center;
        engine::VerticalAlignment verticalAlign = engine::VerticalAlignment::Middle;
        bool raycastTarget = false;
        float outlineWidth = 0.0f;
        engine::Color outlineColor = engine::Color::Black();
        bool fit = false;
    };
    enum class ControlKind { None, Button, Switch, Slider };
    // One flat struct serves every kind of control: kind tells which of the grouped fields count,
    // and the rest just keep their defaults. It is no optional in the node, because
    // ControlKind::None already stands for an object without a control.
    struct ControlEntry {
        ControlKind kind = ControlKind::None;
        bool interactable = true;
        // Switch
        bool isOn = false;
        std::string knob;
        std::string onGraphic;
        float knobInset = 0.0f;
        float slideSeconds = 0.12f;
        // Slider
        float min = 0.0f;
        float max = 1.0f;
        float value = 0.0f;
        std::string fill;
        std::string handle;
    };

    std::string name;
    std::string pointer;  // where it is in its file, for later complaints
    bool active = true;
    RectEntry rect;
    std::optional<CanvasEntry> canvas;
    std::optional<CanvasGroupEntry> canvasGroup;
    std::optional<ImageEntry> image;
    std::optional<TextEntry> text;
    ControlEntry control;
    // A vector may hold the type still being defined here, which lets the tree nest to any depth
    // without pointers.
    std::vector<LayoutNode> children;
};

}  // namespace game
