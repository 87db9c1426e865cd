#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/headless/ScriptedInput.h"

namespace ui_test {

// The real runtime, headless, with a scripted pointer and one canvas on a screen of the
// reference size, so canvas units are screen pixels.
class UiScene : public ::testing::Test {
protected:
    UiScene() : canvas(runtime.world().CreateObject("Canvas").AddComponent<engine::Canvas>()) {
        runtime.SetInputSource(&input);
    }

    void Frames(int count = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) runtime.Frame(dt);
    }
    // Each scripted step is one frame.
    void Tap(float x, float y) {
        input.Tap({x, y});
        Frames();
    }
    void Press(float x, float y) {
        input.Press({x, y});
        Frames();
    }
    void MoveTo(float x, float y) {
        input.MoveTo({x, y});
        Frames();
    }
    void Release(float x, float y) {
        input.Release({x, y});
        Frames();
    }

    // A child with a RectTransform pinned by its centre.
    static engine::RectTransform& Element(engine::GameObject& parent, const std::string& name,
                                          const engine::Vec2& center, const engine::Vec2& size) {
        auto& rect = parent.CreateChild(name).AddComponent<engine::RectTransform>();
        rect.PlaceAt({0.0f, 0.0f}, size, {center.x - size.x * 0.5f, center.y - size.y * 0.5f});
        return rect;
    }
    // A plain button image with a click counter.
    engine::Button& ButtonAt(engine::GameObject& parent, const std::string& name, const engine::Vec2& center,
                             const engine::Vec2& size, int& clicks) {
        engine::GameObject& object = Element(parent, name, center, size).gameObject();
        object.AddComponent<engine::Image>(engine::Color{0.2f, 0.4f, 0.9f, 1.0f});
        auto& button = object.AddComponent<engine::Button>();
        button.onClick.Add(&clicks, [&clicks] { ++clicks; });
        return button;
    }
    engine::GameObject& root() { return canvas.gameObject(); }

    platform::ScriptedInput input;
    engine::Runtime runtime;
    engine::Canvas& canvas;
};

}  // namespace ui_test
