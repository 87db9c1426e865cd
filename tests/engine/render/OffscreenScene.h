#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace engine {
inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine

namespace render_test {

inline ::testing::AssertionResult SameColor(const engine::Color& actual, const engine::Color& expected,
                                            float tolerance = 0.03f) {
    const bool close = std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
                       std::fabs(actual.b - expected.b) <= tolerance;
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual) << ", expected "
                                         << ::testing::PrintToString(expected);
}

// Made before the offscreen target, so that SDL never looks for a display.
struct OffscreenVideo {
    OffscreenVideo() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }
};

// A temporary folder, removed with its contents afterwards.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("loolines-render-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string Write(const std::string& name, const std::string& text) const {
        const auto file = path_ / name;
        std::ofstream(file) << text;
        return file.string();
    }

private:
    std::filesystem::path path_;
};

// A square SVG picture of one colour; or, with a second colour, its top half in that colour.
inline std::string SquareSvg(const std::string& fill, const std::string& topFill = "") {
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
                      "<rect width='16' height='16' fill='" + fill + "'/>";
    if (!topFill.empty()) svg += "<rect width='16' height='8' fill='" + topFill + "'/>";
    return svg + "</svg>";
}

// The real runtime drawing into a 200 x 200 offscreen target through a camera at z = -10 that
// sees 10 world units, so one unit is 20 pixels and the world origin is the centre pixel.
class OffscreenScene : public ::testing::Test {
protected:
    static constexpr engine::Color kBackground{0, 0, 0, 1};

    OffscreenScene() : camera(runtime.world().CreateObject("Camera").AddComponent<engine::Camera>()) {
        camera.transform().SetPosition({0, 0, -10});
        camera.visibleHeight = 10;
        camera.background = kBackground;
        runtime.renderer().SetDevice(&target.device());
    }

    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) runtime.Frame(dt);
    }
    engine::Color At(float x, float y) const {
        const engine::Vec3 screen = camera.WorldToScreenPoint({x, y, 0});
        return target.Pixel(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
    }
    engine::GameObject& Object(const std::string& name, const engine::Vec3& at = {}) {
        engine::GameObject& object = runtime.world().CreateObject(name);
        object.transform().SetPosition(at);
        return object;
    }

    OffscreenVideo video;
    platform::OffscreenRenderer target{200, 200};
    engine::Runtime runtime;
    engine::Camera& camera;
};

}  // namespace render_test
