#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/scenes/ParticlePresets.h"
#include "platform/sdl/Screenshot.h"
#include "tests/engine/render/OffscreenScene.h"

namespace {

using engine::Color;
using engine::Vec3;

constexpr const char* kTickBadge =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
    "<circle cx='32' cy='32' r='30' fill='#2d6cdf' stroke='#ffffff' stroke-width='4'/>"
    "<path d='M20 34 L29 43 L45 23' fill='none' stroke='#ffffff' stroke-width='7' stroke-linecap='round' "
    "stroke-linejoin='round'/></svg>";

constexpr const char* kHouse =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
    "<rect x='10' y='28' width='44' height='32' rx='4' fill='#f2a541'/>"
    "<path d='M4 30 L32 6 L60 30 Z' fill='#c0392b'/>"
    "<rect x='26' y='40' width='12' height='20' rx='2' fill='#5b3a1e'/></svg>";

// A small scene with every kind of drawable, drawn on every run and written to docs/ when LOOLINES_WRITE_DOCS is set,
// so that a person can look at what the renderer makes.
TEST(RenderDocs, WritesTheTestScenePicture) {
    render_test::OffscreenVideo video;
    render_test::TempFolder folder;
    platform::OffscreenRenderer target(360, 640);
    engine::Runtime runtime;
    runtime.renderer().SetDevice(&target.device());
    engine::World& world = runtime.world();

    auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 0, -10});
    camera.visibleHeight = 16;
    camera.background = {0.93f, 0.95f, 0.97f, 1};

    auto& house = world.CreateObject("House");
    house.transform().SetPosition({-2, 4.5f, 0});
    house.AddComponent<engine::SpriteRenderer>(engine::Sprite{folder.Write("house.svg", kHouse), 3, 3});
    auto& badge = world.CreateObject("Badge");
    badge.transform().SetPosition({2.9f, -1.4f, -0.1f});
    badge.transform().SetLocalEulerAngles({0, 0, 15});
    badge.AddComponent<engine::SpriteRenderer>(engine::Sprite{folder.Write("badge.svg", kTickBadge), 2, 2}).SetSortingOrder(2);

    auto& line = world.CreateObject("Line").AddComponent<engine::LineRenderer>();
    line.SetPositions({{-3, -6, 0}, {-3, -1, 0}, {0, 1, 0}, {-2, 3, 0}});
    line.width = 0.45f;
    line.color = {0.85f, 0.1f, 0.2f, 1};
    line.sortingOrder = 1;

    auto& mover = world.CreateObject("Mover");
    auto& trail = mover.AddComponent<engine::TrailRenderer>();
    trail.time = 1.2f;
    trail.width = 0.5f;
    trail.endWidth = 0.1f;
    trail.startColor = {0.1f, 0.6f, 0.3f, 1};
    trail.endColor = {0.1f, 0.6f, 0.3f, 0};

    auto& burst = world.CreateObject("Burst");
    burst.transform().SetPosition({1.5f, 0.5f, 0});
    auto& confetti = burst.AddComponent<engine::ParticleEffect>(game::ParticlePresets::Confetti());
    auto& boom = world.CreateObject("Boom");
    boom.transform().SetPosition({-1.0f, -4.5f, 0});
    auto& explosion = boom.AddComponent<engine::ParticleEffect>(game::ParticlePresets::Explosion());

    constexpr float kStep = 1.0f / 60.0f;
    for (int frame = 0; frame < 72; ++frame) {
        const float t = static_cast<float>(frame) * kStep;
        mover.transform().SetPosition({-0.2f + 3.0f * t, -6.5f + 3.0f * t + 1.5f * std::sin(t * 5.0f), 0});
        if (frame == 40) confetti.Play();
        if (frame == 60) explosion.Play();
        runtime.Frame(kStep);
    }

    const bool toDocs = std::getenv("LOOLINES_WRITE_DOCS") != nullptr;
    const auto path = toDocs ? std::filesystem::path(LOOLINES_SOURCE_DIR) / "docs" / "render-test-scene.png"
                             : std::filesystem::path(folder.Write("render-test-scene.png", ""));
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(target.SavePng(path.string()));
    // The same frame through the screenshot path, at another size.
    ASSERT_TRUE(platform::SaveScreenshot(runtime.renderer(), 180, 320, folder.Write("small.png", "")));
    EXPECT_EQ(camera.screenWidth(), 360);
}

}  // namespace
