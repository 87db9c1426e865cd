#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameLaunch.h"
#include "app/session/NamedObjects.h"
#include "app/session/ScreenRects.h"
#include "app/session/SessionCommand.h"
#include "app/session/SessionRunner.h"
#include "app/session/SessionScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/headless/NullRenderDevice.h"
#include "tests/support/Found.h"
#include "game/ui/UIHandler.h"

// Every window of the game, shown the way a player reaches it, on phones from 9:21 to 9:16, a
// tablet and two landscape screens: each control, text and picture lies in the part of the
// screen the game is shown in, and within one screen no two controls overlap, and no text
// overlaps a control, another text or a picture it is not drawn on (a control's own label is part
// of it; pictures may overlap each other and controls, as decorations do). Windows cover what
// is below them by design, so each screen is judged on its own; the game screen and the banner
// below it are one screen.
namespace {

struct Shape {
    int width;
    int height;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << "x" << shape.height; }

// A moment of a tour and the screens on show then, each a list of windows seen together.
struct Look {
    double at;
    std::vector<std::vector<std::string>> screens;
    std::function<void(engine::Runtime&)> before = nullptr;  // done a second before the moment
};

struct Piece {
    enum Kind { Control, Text, Picture };
    std::string path;
    engine::Rect rect;  // screen pixels, y up
    Kind kind;
};

// Which pairs must keep apart.
bool MustKeepApart(Piece::Kind a, Piece::Kind b) {
    if (a == Piece::Picture && b == Piece::Picture) return false;
    if (a == Piece::Picture || b == Piece::Picture) return a == Piece::Text || b == Piece::Text;
    return true;
}

// A picture with no graphic below it: a decoration rather than the panel something sits on.
bool LeafPicture(const engine::GameObject& object) {
    const auto* image = object.GetComponent<engine::Image>();
    if (image == nullptr || !image->enabled() || image->sprite.empty()) return false;
    for (const engine::Transform* child : object.transform().children()) {
        if (child->gameObject().activeSelf() && child->gameObject().GetComponent<engine::Graphic>() != nullptr) return false;
    }
    return true;
}

std::string Path(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* at = object.parent(); at != nullptr; at = at->parent()) path = at->name() + "/" + path;
    return path;
}

std::string Describe(const engine::Rect& r) {
    std::ostringstream out;
    out << "[" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "]";
    return out.str();
}

// Controls, and the texts and leaf pictures that are not part of a control, below one window; and
// every graphic, for the check that all of it is on screen. Fully transparent subtrees show nothing.
void Gather(const engine::GameObject& object, float alpha, bool inControl, std::vector<Piece>& pieces,
            std::vector<Piece>& graphics) {
    if (!object.activeSelf()) return;
    for (const auto* group : object.GetComponents<engine::CanvasGroup>()) {
        if (group->enabled()) alpha *= group->alpha;
    }
    if (alpha <= 0.0f) return;
    const auto rect = engine::RectTransform::ScreenRectOf(object);
    if (!rect) return;
    const auto* control = object.GetComponent<engine::Selectable>();
    const bool isControl = control != nullptr && control->enabled();
    const auto* text = object.GetComponent<engine::Text>();
    if (isControl) {
        pieces.push_back({Path(object), *rect, Piece::Control});
    } else if (!inControl && text != nullptr && text->enabled() && !text->text.empty()) {
        pieces.push_back({Path(object), *rect, Piece::Text});
    } else if (!inControl && LeafPicture(object)) {
        pieces.push_back({Path(object), *rect, Piece::Picture});
    }
    for (const auto* graphic : object.GetComponents<engine::Graphic>()) {
        if (graphic->enabled()) graphics.push_back({Path(object), *rect, Piece::Picture});
    }
    for (const engine::Transform* child : object.transform().children()) {
        Gather(child->gameObject(), alpha, inControl || isControl, pieces, graphics);
    }
}

// Pixel snapping may let neighbours share a pixel; more than that is an overlap.
constexpr float kSlack = 1.0f;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float across = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    const float up = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return across > kSlack && up > kSlack;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMax() <= outer.yMax() + kSlack;
}

class ScreenTour : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStandardErrorEnabled(false); }
    void TearDown() override { engine::Log::SetStandardErrorEnabled(true); }

    void Tour(const std::string& scriptName, const Shape& shape, const std::vector<Look>& looks) {
        game::DataError error;
        const auto script = app::SessionScript::Load(std::string(LOOLINES_SOURCE_DIR) + "/tests/fixtures/session/" + scriptName, error);
        ASSERT_TRUE(script) << error.ToString();
        const game::GameConfig config = app::GameLaunch::Config(std::nullopt);
        const game::GameSceneSettings scene = app::GameLaunch::SceneSettings(config, script->world.levels);
        std::optional<game::DataError> fault;
        app::SessionRunner::Settings settings;
        settings.seconds = looks.back().at + 1.0;
        settings.screenWidth = shape.width;
        settings.screenHeight = shape.height;
        app::TraceWriter trace(nullptr);
        app::SessionRunner run(*script, settings, app::SessionCommand::GameFromStart(config, scene, fault), trace);
        ASSERT_TRUE(run.booted()) << (fault ? fault->ToString() : "");
        double time = 0.0;
        for (const Look& look : looks) {
            if (look.before) {
                while (time + 1.0 < look.at && run.Frame()) time += 1.0 / settings.framesPerSecond;
                look.before(run.runtime());
            }
            while (time < look.at && run.Frame()) time += 1.0 / settings.framesPerSecond;
            for (const auto& screen : look.screens) Judge(run.runtime(), screen, look.at);
        }
    }

    void Judge(engine::Runtime& runtime, const std::vector<std::string>& windows, double at) {
        const engine::RenderDevice& screen = testing_support::Found(runtime.renderer().device(), "the session's screen");
        const engine::Rect column = runtime.renderer().column().Within(screen.width(), screen.height());
        std::vector<Piece> pieces;
        std::vector<Piece> graphics;
        for (const std::string& name : windows) {
            const engine::GameObject* window = app::NamedObjects::Find(runtime.world(), name);
            ASSERT_NE(window, nullptr) << name << " is not on show at " << at << " s";
            Gather(*window, 1.0f, false, pieces, graphics);
        }
        const std::string when = " at " + std::to_string(at) + " s";
        for (const Piece& graphic : graphics) {
            EXPECT_TRUE(Inside(graphic.rect, column))
                << graphic.path << " " << Describe(graphic.rect) << " leaves the screen " << Describe(column) << when;
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                if (!MustKeepApart(pieces[i].kind, pieces[j].kind)) continue;
                EXPECT_FALSE(Overlap(pieces[i].rect, pieces[j].rect))
                    << pieces[i].path << " " << Describe(pieces[i].rect) << " overlaps " << pieces[j].path << " "
                    << Describe(pieces[j].rect) << when;
            }
        }
        // Whatever else is live must lie on the screen too, as `session` reports it.
        for (const auto& control : app::ScreenRects::Controls(runtime.world())) {
            const engine::Rect& r = control.rect;
            EXPECT_TRUE(r.x >= -kSlack && r.y >= -kSlack && r.xMax() <= screen.width() + kSlack &&
                        r.yMax() <= screen.height() + kSlack)
                << control.key << " " << Describe(r) << " leaves the screen" << when;
        }
    }
};

class ScreenShapes : public ScreenTour, public ::testing::WithParamInterface<Shape> {};

TEST_P(ScreenShapes, EveryWindowOfAGameFitsTheScreenAndKeepsItsControlsApart) {
    auto showFinalPanel = [](engine::Runtime& runtime) {
        const auto hubs = runtime.world().FindObjectsOfType<game::UIHandler>();
        ASSERT_FALSE(hubs.empty());
        hubs.front()->ShowFinalPanel();
    };
    Tour("every-window.json", GetParam(), {{3.9, {{"AdView"}}},
                               {5.0, {{"MainMenu", "BannerView"}}},
                               {5.6, {{"LeaderboardView"}}},
                               {6.8, {{"InGameOverlay", "BannerView"}}},
                               {7.6, {{"OptionsPanel"}}},
                               {8.2, {{"AuthorizeWindow"}}},
                               {9.8, {{"ShopPanel"}}},
                               {17.3, {{"NewSkinPanel"}}},
                               {17.8, {{"CompleteLevelPanel"}}},
                               {23.0, {{"LoseLevelPanel"}}},
                               {24.2, {{"FinalGameUI"}}, showFinalPanel}});
}

TEST_P(ScreenShapes, TheUpdateDialogsFitTheScreen) {
    Tour("update-dialogs.json", GetParam(), {{1.0, {{"lopPhu"}, {"popUpUpdate"}}}, {3.0, {{"LopPhu"}, {"hopthoaiUpdate"}, {"popUpUpdate"}}}});
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapes, ::testing::Values(Shape{720, 1600}, Shape{1080, 1920}, Shape{1080, 2520}));
INSTANTIATE_TEST_SUITE_P(Tablets, ScreenShapes, ::testing::Values(Shape{1080, 1440}));
INSTANTIATE_TEST_SUITE_P(Landscape, ScreenShapes, ::testing::Values(Shape{1600, 900}, Shape{1920, 1080}));

// A desktop window resized while the game runs: the next frame lays everything out for the new
// screen, and the controls answer where they now are (the tour's clicks land on the moved buttons).
TEST_F(ScreenTour, AResizedWindowLaysTheGameOutAgainAtOnce) {
    auto resize = [](int width, int height) {
        return [width, height](engine::Runtime& runtime) {
            auto* screen = dynamic_cast<platform::NullRenderDevice*>(runtime.renderer().device());
            ASSERT_NE(screen, nullptr);
            screen->SetSize(width, height);
        };
    };
    Tour("every-window.json", {540, 960},
         {{6.8, {{"InGameOverlay", "BannerView"}}, resize(1600, 900)},
          {7.6, {{"OptionsPanel"}}, resize(720, 1600)},
          {8.2, {{"AuthorizeWindow"}}, resize(1920, 1080)},
          {9.8, {{"ShopPanel"}}, resize(1080, 1440)}});
}

}  // namespace
