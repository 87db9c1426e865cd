#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace {

class Drawn : public engine::Drawable {
public:
    int drawOrder() const override { return 0; }
    float drawDepth() const override { return 0.0f; }
    void Draw(engine::DrawContext& /*context*/) const override {}
};

// Counts its frames, and may take another drawable off the renderer in its first one.
class Advancing : public Drawn {
public:
    void Advance(float /*gameDeltaSeconds*/) override {
        ++frames;
        if (takesOff != nullptr) renderer->Remove(*std::exchange(takesOff, nullptr));
    }
    int frames = 0;
    engine::Renderer* renderer = nullptr;
    engine::Drawable* takesOff = nullptr;
};

// The renderer stops calling drawables that only draw: those that advance must still be called
// every frame in their order, and one taken off during the walk is neither advanced nor drawn.
TEST(Renderer, AdvancesEveryDrawableThatAdvancesEachFrameButNoneTakenOff) {
    engine::Runtime runtime;
    engine::Renderer& renderer = runtime.renderer();
    Advancing first;
    Drawn still;
    Advancing remover;
    Advancing removed;
    Advancing last;
    remover.renderer = &renderer;
    remover.takesOff = &removed;
    for (engine::Drawable* d : std::initializer_list<engine::Drawable*>{&first, &still, &remover, &removed, &last}) renderer.Add(*d);
    for (int frame = 0; frame < 3; ++frame) runtime.Frame(1.0f / 60);
    EXPECT_EQ(first.frames, 3);
    EXPECT_EQ(remover.frames, 3);
    EXPECT_EQ(removed.frames, 0);
    EXPECT_EQ(last.frames, 3);
    EXPECT_EQ(renderer.DrawOrder().size(), 4u);  // the one that only draws is still drawn
    renderer.Add(removed);
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(removed.frames, 1);
    EXPECT_EQ(last.frames, 4);
    for (engine::Drawable* d : std::initializer_list<engine::Drawable*>{&first, &still, &remover, &removed, &last}) renderer.Remove(*d);
}

}  // namespace
