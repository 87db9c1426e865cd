#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "platform/headless/NullRenderDevice.h"
#include "tests/support/ExpectNear.h"

namespace {

using engine::Camera;
using engine::Vec3;

// Screen points run to hundreds of pixels, so they are compared to a thousandth.
void ExpectWithinAThousandth(const Vec3& actual, const Vec3& expected) {
    testing_support::ExpectNear(actual, expected, 1e-3f);
}

// The visible height is in world units, while width and height are in pixels.
struct ViewCase {
    std::string name;
    Vec3 cameraAt;
    float visibleHeight;
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ViewCase.
void PrintTo(const ViewCase& testCase, std::ostream* out) { *out << testCase.name; }

class RenderCameraView : public ::testing::TestWithParam<ViewCase> {
protected:
    // The camera belongs to the fixture's runtime, so the returned reference lasts as long as the
    // test.
    Camera& MakeCamera() {
        Camera& camera = runtime.world().CreateObject("Camera").AddComponent<Camera>();
        camera.transform().SetPosition(GetParam().cameraAt);
        camera.visibleHeight = GetParam().visibleHeight;
        camera.SetScreenSize(GetParam().width, GetParam().height);
        return camera;
    }
    engine::Runtime runtime;
};

TEST_P(RenderCameraView, ScreenOriginIsTheBottomLeftOfTheView) {
    const Camera& camera = MakeCamera();
    const ViewCase& view = GetParam();
    const float halfWidth = camera.visibleWidth() * 0.5f;
    const float halfHeight = view.visibleHeight * 0.5f;
    EXPECT_NEAR(camera.visibleWidth(), view.visibleHeight * static_cast<float>(view.width) / static_cast<float>(view.height), 1e-4f);
    const Vec3 c = view.cameraAt;
    ExpectWithinAThousandth(camera.WorldToScreenPoint({c.x, c.y, 0}), {view.width * 0.5f, view.height * 0.5f, -c.z});
    ExpectWithinAThousandth(camera.WorldToScreenPoint({c.x - halfWidth, c.y - halfHeight, 0}), {0, 0, -c.z});
    ExpectWithinAThousandth(camera.WorldToScreenPoint({c.x + halfWidth, c.y + halfHeight, 0}),
               {static_cast<float>(view.width), static_cast<float>(view.height), -c.z});
}

TEST_P(RenderCameraView, WorldAndScreenRoundTrip) {
    const Camera& camera = MakeCamera();
    for (const Vec3& world : {Vec3{0, 0, 0}, Vec3{-3.25f, 6.5f, 0.0f}, Vec3{7, -2, -0.05f}, Vec3{100, 40, 3}}) {
        SCOPED_TRACE(testing::Message() << world.x << ", " << world.y << ", " << world.z);
        ExpectWithinAThousandth(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
    }
}

TEST_P(RenderCameraView, ScreenRayStartsOnTheNearPlaneAndLooksAlongZ) {
    const Camera& camera = MakeCamera();
    const Vec3 pixel{12.5f, static_cast<float>(GetParam().height) - 30.0f, 0};
    const engine::Ray ray = camera.ScreenPointToRay(pixel);
    ExpectWithinAThousandth(ray.direction, {0, 0, 1});
    EXPECT_NEAR(ray.origin.z, GetParam().cameraAt.z + camera.nearClipPlane, 1e-4f);
    // Where the ray meets the ground plane z = 0 maps back onto the same pixel.
    const Vec3 ground = ray.GetPoint(-ray.origin.z);
    ExpectWithinAThousandth(camera.WorldToScreenPoint(ground), {pixel.x, pixel.y, -GetParam().cameraAt.z});
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Views, RenderCameraView,
                         ::testing::Values(ViewCase{"PortraitAtOrigin", {0, 0, -10}, 16, 1080, 1920},
                                           ViewCase{"LandscapeOffCentre", {3, -2, -10}, 10, 800, 600},
                                           ViewCase{"TinyOddSquare", {-1.5f, 4, -4}, 3, 7, 7}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(RenderCamera, MainIsTheFirstEnabledCamera) {
    engine::Runtime runtime;
    EXPECT_EQ(Camera::Main(runtime), nullptr);
    Camera& first = runtime.world().CreateObject("First").AddComponent<Camera>();
    engine::GameObject& secondObject = runtime.world().CreateObject("Second");
    Camera& second = secondObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(runtime), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(runtime), &second);
    first.SetEnabled(true);
    // Enabling again puts the first camera behind the second, so the order is that of enabling,
    // not of creation.
    EXPECT_EQ(Camera::Main(runtime), &second);
    secondObject.SetActive(false);
    EXPECT_EQ(Camera::Main(runtime), &first);
    runtime.world().Destroy(first.gameObject());
    // A frame runs after the destroy before the result is checked. The second camera's object is
    // still inactive, so no camera is left to be main.
    runtime.Frame(0.0f);
    EXPECT_EQ(Camera::Main(runtime), nullptr);
}

TEST(RenderCamera, TakesItsScreenSizeFromTheDeviceEachFrame) {
    engine::Runtime runtime;
    Camera& camera = runtime.world().CreateObject("Camera").AddComponent<Camera>();
    platform::NullRenderDevice device(300, 500);
    runtime.renderer().SetDevice(&device);
    runtime.Frame(0.0f);
    EXPECT_EQ(camera.screenWidth(), 300);
    EXPECT_EQ(camera.screenHeight(), 500);
    // The device changes size without telling the camera; the next frame has to pick it up.
    device.SetSize(640, 480);
    runtime.Frame(0.0f);
    EXPECT_EQ(camera.screenWidth(), 640);
    EXPECT_EQ(camera.screenHeight(), 480);
    EXPECT_EQ(device.frames(), 2);

    // A second look through another device leaves the runtime's own size in place.
    platform::NullRenderDevice snapshot(64, 64);
    runtime.renderer().DrawTo(snapshot);
    EXPECT_EQ(snapshot.frames(), 1);
    EXPECT_EQ(camera.screenWidth(), 640);
}

// On a screen wider than the renderer's column, the camera shows the world in the column: its
// view, insets and rays are the column's, offset to where the column stands.
TEST(RenderCamera, AWideScreenShowsTheWorldInTheColumn) {
    engine::Runtime runtime;
    runtime.renderer().column().widestAspect = 0.75f;
    Camera& camera = runtime.world().CreateObject("Camera").AddComponent<Camera>();
    camera.transform().SetPosition({0, 0, -10});
    camera.visibleHeight = 16;
    camera.SetScreenSize(1600, 900);  // the column: 675 x 900 from x = 462
    const engine::Rect view = camera.viewport();
    EXPECT_FLOAT_EQ(view.x, 462);
    EXPECT_FLOAT_EQ(view.width, 675);
    EXPECT_NEAR(camera.visibleWidth(), 12.0f, 1e-4f);
    ExpectWithinAThousandth(camera.WorldToScreenPoint({0, 0, 0}), {462 + 337.5f, 450, 10});
    ExpectWithinAThousandth(camera.WorldToScreenPoint({-6, -8, 0}), {462, 0, 10});
    const engine::Ray ray = camera.ScreenPointToRay({472, 20, 0});
    ExpectWithinAThousandth(camera.WorldToScreenPoint(ray.GetPoint(-ray.origin.z)), {472, 20, 10});

    camera.insetTop = 0.25f;  // of the column's height
    ExpectWithinAThousandth(camera.WorldToScreenPoint({0, 0, 0}), {462 + 337.5f, 337.5f, 10});
    ExpectWithinAThousandth(camera.WorldToScreenPoint({0, 8, 0}), {462 + 337.5f, 675, 10});
}

}  // namespace
