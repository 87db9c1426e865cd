#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "tests/engine/render/OffscreenScene.h"
#include "tests/support/Colors.h"

namespace {

using engine::Color;
using engine::Sprite;
using engine::SpriteRenderer;
using render_test::SameColor;
using testing_support::kBlue;
using testing_support::kGreen;

class RenderSprite : public render_test::OffscreenScene {
protected:
    // Must stay declared before the two paths: members are initialised in declaration order, and
    // both initialisers write into this folder.
    render_test::TempFolder folder;
    std::string blue = folder.Write("blue.svg", render_test::SquareSvg("#0000ff"));
    std::string greenTop = folder.Write("green-top.svg", render_test::SquareSvg("#0000ff", "#00ff00"));
};

TEST_F(RenderSprite, ShowsItsPictureOverItsQuad) {
    Object("Sprite", {1, 1, 0}).AddComponent<SpriteRenderer>(Sprite{blue, 2, 2});
    Frames(1);
    EXPECT_TRUE(SameColor(At(1, 1), kBlue));
    EXPECT_TRUE(SameColor(At(0.1f, 1.9f), kBlue));
    EXPECT_TRUE(SameColor(At(1, 2.2f), kBackground));
    EXPECT_TRUE(SameColor(At(-0.2f, 1), kBackground));
}

TEST_F(RenderSprite, FollowsRotationAndScaleWithTheTopOnLocalUp) {
    engine::GameObject& object = Object("Sprite");
    object.AddComponent<SpriteRenderer>(Sprite{greenTop, 2, 2});
    Frames(1);
    EXPECT_TRUE(SameColor(At(0, 0.5f), kGreen));
    EXPECT_TRUE(SameColor(At(0, -0.5f), kBlue));

    object.transform().SetLocalEulerAngles({0, 0, 180});
    object.transform().SetLocalScale({2, 2, 1});
    Frames(1);
    // The half turn points local up downwards, so green is now below. Doubling the scale moves the
    // edges from 1 to 2, which puts 1.8 inside and 2.2 outside.
    EXPECT_TRUE(SameColor(At(0, 1.5f), kBlue));
    EXPECT_TRUE(SameColor(At(0, -1.5f), kGreen));
    EXPECT_TRUE(SameColor(At(1.8f, 0.5f), kBlue));
    EXPECT_TRUE(SameColor(At(2.2f, 0), kBackground));
}

TEST_F(RenderSprite, TintMultipliesAndTranslucentBlends) {
    SpriteRenderer& sprite = Object("Sprite").AddComponent<SpriteRenderer>(Sprite{blue, 2, 2});
    sprite.SetColor({1, 1, 0.5f, 1});
    Frames(1);
    EXPECT_TRUE(SameColor(At(0, 0), {0, 0, 0.5f, 1}));
    sprite.SetColor({1, 1, 1, 0.5f});
    Frames(1);
    // Half-opaque blue gives 0.5 * (0, 0, 1), and the background adds nothing, so the result
    // equals that of the half-blue tint above.
    EXPECT_TRUE(SameColor(At(0, 0), {0, 0, 0.5f, 1}));
}

TEST_F(RenderSprite, HiddenEmptyOrUnreadableDrawsNothing) {
    SpriteRenderer& hidden = Object("Hidden").AddComponent<SpriteRenderer>(Sprite{blue, 2, 2});
    hidden.SetEnabled(false);
    Object("Empty", {3, 0, 0}).AddComponent<SpriteRenderer>();
    Object("Missing", {-3, 0, 0}).AddComponent<SpriteRenderer>(Sprite{folder.Write("bad.svg", "not a picture"), 2, 2});
    Frames(2);
    EXPECT_TRUE(SameColor(At(0, 0), kBackground));
    EXPECT_TRUE(SameColor(At(3, 0), kBackground));
    EXPECT_TRUE(SameColor(At(-3, 0), kBackground));
    // The two switches are flipped in opposite directions: an enabled sprite on an inactive object
    // must stay unseen until the object is active too.
    hidden.gameObject().SetActive(false);
    hidden.SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(SameColor(At(0, 0), kBackground));
    hidden.gameObject().SetActive(true);
    Frames(1);
    EXPECT_TRUE(SameColor(At(0, 0), kBlue));
}

TEST_F(RenderSprite, RasterisedAgainOnlyWhenItsScreenSizeChanges) {
    platform::SdlRenderDevice& device = target.sdlDevice();
    engine::GameObject& object = Object("Sprite");
    object.AddComponent<SpriteRenderer>(Sprite{blue, 2, 2});
    Frames(3);
    EXPECT_EQ(device.rasterizeCount(), 1);
    // Moving keeps the pixel size, so the cached picture serves. Scaling by 1.5 and then zooming
    // each change it and cost one rasterisation apiece.
    object.transform().SetPosition({1, -1, 0});
    Frames(1);
    EXPECT_EQ(device.rasterizeCount(), 1);
    object.transform().SetLocalScale({1.5f, 1.5f, 1});
    Frames(1);
    EXPECT_EQ(device.rasterizeCount(), 2);
    camera.visibleHeight = 5;  // zooming in doubles the on-screen size
    Frames(1);
    EXPECT_EQ(device.rasterizeCount(), 3);
    EXPECT_TRUE(SameColor(At(1, -1), kBlue));
}

}  // namespace
