#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "platform/sdl/OffscreenRenderer.h"

// The animator controllers and pictures in assets/ are what the game loads: each controller must
// load, name pictures the real SVG rasteriser draws, and play the way the characters need.
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(LOOLINES_SOURCE_DIR) / "assets";
constexpr float kPixelsPerUnit = 100.0f;
// A box measured by the painter must fit inside this square. The largest size in the table of
// controller kinds is 1.4 units, or 140 pixels, and the art test uses 120.
constexpr int kCanvasPx = 200;

// Looks only at the folder itself, not below it. The extension includes its dot, and the empty
// default prefix matches each name. The result may be empty, which callers assert against, since a
// loop over no files would pass without checking anything.
std::vector<fs::path> Files(const fs::path& folder, const std::string& extension, const std::string& prefix = {}) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == extension && name.rfind(prefix, 0) == 0) files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting keeps the order of failures the same
    // between runs.
    std::sort(files.begin(), files.end());
    return files;
}

std::shared_ptr<const engine::AnimatorController> LoadController(const fs::path& file) {
    std::string error;
    auto controller = engine::AnimatorController::LoadFile(file.string(), &error);
    EXPECT_NE(controller, nullptr) << error;
    return controller;
}

int Px(float worldUnits) { return static_cast<int>(worldUnits * kPixelsPerUnit); }

// Made before the offscreen target, so that SDL never looks for a display.
struct OffscreenVideo {
    // The final 0 means an existing value is kept, so a driver chosen in the environment still
    // wins.
    OffscreenVideo() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }
};

// Draws a picture through the game's render device on black and measures how much of its box
// it paints: an SVG the rasteriser cannot read gives no texture; one whose shapes it does not
// understand paints (next to) nothing.
class Painter {
public:
    // -1 without a texture; else the painted fraction of the widthPx x heightPx box.
    double Coverage(const std::string& path, int widthPx, int heightPx) {
        engine::RenderDevice& device = target_.device();
        device.BeginFrame({0, 0, 0, 1});
        const engine::TextureId texture = device.LoadSvg(path, widthPx, heightPx);
        if (texture == engine::kNoTexture) {
            // The frame is closed on this early way out too, so the next call can begin a new one.
            device.EndFrame();
            return -1.0;
        }
        const float w = static_cast<float>(widthPx);
        const float h = static_cast<float>(heightPx);
        const engine::Color white = engine::Color::White();
        // World y points up while picture rows run down, so the bottom corners take v = 1 and the
        // top ones v = 0; otherwise the picture would be drawn upside down. The indices cut the
        // box into two triangles along the diagonal from corner 0 to corner 2.
        device.DrawGeometry(texture,
                            {{{0, 0}, white, {0, 1}}, {{w, 0}, white, {1, 1}}, {{w, h}, white, {1, 0}}, {{0, h}, white, {0, 0}}},
                            {0, 1, 2, 0, 2, 3});
        device.EndFrame();
        int painted = 0;
        for (int y = 0; y < heightPx; ++y) {
            for (int x = 0; x < widthPx; ++x) {
                const engine::Color pixel = target_.Pixel(x, y);
                // The three channels are summed, so 0.06 is about 15 of 255 steps in total. Black
                // or nearly black paint looks like the background and is not counted, which makes
                // coverage a lower estimate for art with dark outlines.
                if (pixel.r + pixel.g + pixel.b > 0.06f) ++painted;
            }
        }
        return painted / static_cast<double>(widthPx * heightPx);
    }

private:
    // Members are constructed in the order they are declared, so this must stay above the target
    // for the variable to be set first.
    OffscreenVideo video_;
    platform::OffscreenRenderer target_{kCanvasPx, kCanvasPx};
};

TEST(ShippedControllers, LoadAndShowOnlyPicturesTheRasteriserDraws) {
    Painter painter;
    const auto files = Files(kAssets / "anim", ".json");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        auto controller = LoadController(file);
        if (!controller) continue;
        for (const auto& state : controller->states) {
            for (const auto& frame : state.clip.frames) {
                SCOPED_TRACE(state.name + ": " + frame.path);
                ASSERT_TRUE(fs::is_regular_file(frame.path));
                EXPECT_GT(painter.Coverage(frame.path, Px(frame.width), Px(frame.height)), 0.15);
            }
        }
    }
}

struct ControllerKind {
    std::string prefix;
    std::set<std::string> parameters;  // all false by default
    std::vector<std::string> states;   // the entry state first
    // Lists only the states whose looping matters. The units' Idle is left out of their table, so
    // its flag is not checked.
    std::map<std::string, bool> loops;
    float width;
    float height;
};

TEST(ShippedControllers, MatchWhatTheGameDrivesThemWith) {
    const std::vector<ControllerKind> kinds = {
        {"unit-",
         {"Run", "SitOnToilet", "ArrivedOnCabine"},
         {"Idle", "Run", "Sit", "Cabin"},
         {{"Run", true}, {"Sit", false}, {"Cabin", false}},
         1.1f,
         1.4f},
        {"enemy", {"Run"}, {"Idle", "Run"}, {{"Idle", true}, {"Run", true}}, 1.3f, 1.3f},
    };
    for (const auto& kind : kinds) {
        const auto files = Files(kAssets / "anim", ".json", kind.prefix);
        ASSERT_FALSE(files.empty()) << kind.prefix;
        for (const auto& file : files) {
            SCOPED_TRACE(file.filename().string());
            auto controller = LoadController(file);
            if (!controller) continue;
            std::set<std::string> parameters;
            for (const auto& parameter : controller->boolParameters) {
                parameters.insert(parameter.name);
                EXPECT_FALSE(parameter.defaultValue) << parameter.name;
            }
            EXPECT_EQ(parameters, kind.parameters);
            std::vector<std::string> states;
            for (const auto& state : controller->states) states.push_back(state.name);
            EXPECT_EQ(states, kind.states);
            EXPECT_EQ(controller->states[static_cast<std::size_t>(controller->entryState)].name, kind.states.front());
            for (const auto& [name, loops] : kind.loops) {
                const int index = controller->FindState(name);
                ASSERT_GE(index, 0) << name;
                EXPECT_EQ(controller->states[static_cast<std::size_t>(index)].clip.loop, loops) << name;
            }
            const auto& run = controller->states[static_cast<std::size_t>(controller->FindState("Run"))].clip;
            EXPECT_GE(run.frames.size(), 2u) << "a run needs strides";
            for (const auto& state : controller->states) {
                for (const auto& frame : state.clip.frames) {
                    EXPECT_FLOAT_EQ(frame.width, kind.width) << frame.path;
                    EXPECT_FLOAT_EQ(frame.height, kind.height) << frame.path;
                }
            }
        }
    }
}

// One character (or monster) playing a shipped controller on the real runtime.
class Played {
public:
    explicit Played(const fs::path& file) {
        auto& object = runtime_.world().CreateObject("played");
        renderer_ = &object.AddComponent<engine::SpriteRenderer>();
        animator_ = &object.AddComponent<engine::Animator>();
        animator_->SetController(LoadController(file));
    }

    // Returns the object so that calls can be chained. The new value shows in the state only once
    // Play has run a frame.
    Played& Set(const std::string& parameter, bool value) {
        animator_->SetBool(parameter, value);
        return *this;
    }
    // Runs the given game time in frames of 1/20 s; returns the pictures shown, one per frame.
    std::set<std::string> Play(double seconds) {
        std::set<std::string> shown;
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number loses none: 0.1 s gives 2 frames and 2.0 s gives 40.
        for (int frame = 0; frame < static_cast<int>(seconds * 20.0 + 0.5); ++frame) {
            runtime_.Frame(0.05f);
            // A set keeps each name once, so its size tells how many different pictures appeared:
            // 1 means a still picture, 2 or more means movement.
            shown.insert(fs::path(renderer_->sprite().path).filename().string());
        }
        return shown;
    }
    const std::string& state() const { return animator_->currentState(); }
    double stateTime() const { return animator_->stateTime(); }

private:
    engine::Runtime runtime_;
    engine::SpriteRenderer* renderer_ = nullptr;
    engine::Animator* animator_ = nullptr;
};

TEST(ShippedControllers, CharactersRunThenHoldTheirArrivalWithRunStillSet) {
    const auto files = Files(kAssets / "anim", ".json", "unit-");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        {
            Played unit(file);
            EXPECT_EQ(unit.Play(0.5).size(), 1u);
            EXPECT_EQ(unit.state(), "Idle");
            EXPECT_GE(unit.Set("Run", true).Play(1.0).size(), 2u) << "the running frames alternate";
            EXPECT_EQ(unit.state(), "Run");
            unit.Set("Run", false).Play(0.1);
            EXPECT_EQ(unit.state(), "Idle");
        }
        for (const char* arrival : {"ArrivedOnCabine", "SitOnToilet"}) {
            SCOPED_TRACE(arrival);
            Played unit(file);
            unit.Set("Run", true).Play(0.5);
            // Run is still true here, so the arrival must win over running and must not fall back
            // to it. Of the 40 frames one goes on entering the state, which leaves 39 x 0.05 =
            // 1.95 s, just over the limit below.
            unit.Set(arrival, true).Play(2.0);
            EXPECT_EQ(unit.state(), arrival == std::string("SitOnToilet") ? "Sit" : "Cabin");
            // Entered once and held: re-entering every frame would keep the state time at zero.
            EXPECT_GT(unit.stateTime(), 1.9);
            EXPECT_EQ(unit.Play(1.0).size(), 1u);
        }
        // With both arrival flags raised in the same frame, the cabin must win and stay, not
        // alternate with sitting.
        Played both(file);
        both.Set("Run", true).Set("SitOnToilet", true).Set("ArrivedOnCabine", true).Play(1.0);
        EXPECT_EQ(both.state(), "Cabin");
        EXPECT_GT(both.stateTime(), 0.9);
    }
}

TEST(ShippedControllers, MonsterRunsOnlyWhileMoving) {
    Played enemy(kAssets / "anim" / "enemy.json");
    enemy.Play(0.5);
    EXPECT_EQ(enemy.state(), "Idle");
    EXPECT_GE(enemy.Set("Run", true).Play(1.0).size(), 2u);
    EXPECT_EQ(enemy.state(), "Run");
    enemy.Set("Run", false).Play(0.1);
    EXPECT_EQ(enemy.state(), "Idle");
}

// SDL_image's rasteriser skips what it does not understand without a word, so the pictures keep
// to plain shapes with attributes; and each one must draw something.
TEST(ShippedArt, EveryPictureUsesOnlyWhatTheRasteriserDrawsAndPaints) {
    const std::vector<std::string> unsupported = {"<text", "<style", "<use", "<mask", "<clipPath", "<filter",
                                                  "<image", "<pattern", "class=", "style="};
    Painter painter;
    const auto files = Files(kAssets / "art", ".svg");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file);
        std::ostringstream read;
        read << in.rdbuf();
        const std::string text = std::move(read).str();
        ASSERT_NE(text.find("<svg"), std::string::npos);
        // A plain substring search, so a listed word fails the picture even inside an XML comment.
        for (const auto& markup : unsupported) EXPECT_EQ(text.find(markup), std::string::npos) << markup;
        // The art is drawn into a fixed square, since a bare SVG carries no size in world units
        // here.
        EXPECT_GT(painter.Coverage(file.string(), 120, 120), 0.1);
    }
}

}  // namespace
