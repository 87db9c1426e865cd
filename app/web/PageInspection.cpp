#include "app/web/PageInspection.h"

#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "app/session/NamedObjects.h"
#include "app/session/ScriptedPlayer.h"
#include "engine/net/Network.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

engine::Runtime* inspected = nullptr;

nlohmann::json Describe(const engine::GameObject& object) {
    nlohmann::json description = nlohmann::json::object();
    if (const auto* transform = object.GetComponent<engine::RectTransform>()) {
        const engine::Rect area = transform->screenRect();
        description["rect"] = {area.x, area.y, area.width, area.height};
    }
    if (const auto* text = object.GetComponent<engine::Text>()) description["text"] = text->text;
    if (const auto* toggle = object.GetComponent<engine::Switch>()) description["on"] = toggle->isOn();
    if (const auto* slider = object.GetComponent<engine::Slider>()) description["value"] = slider->value();
    return description;
}

// A copy the page frees.
char* Handed(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

void PageInspection::Inspect(engine::Runtime* runtime) { inspected = runtime; }

}  // namespace app

// The first active object of that name or path as JSON: "rect" [x, y, width, height] when it is
// on the interface, "text", "on" (a switch), "value" (a slider); null when there is none. The
// caller frees the text.
extern "C" __attribute__((used, visibility("default"))) char* loolines_page_describe(const char* path) {
    const engine::GameObject* object =
        app::inspected != nullptr && path != nullptr ? app::NamedObjects::Find(app::inspected->world(), path) : nullptr;
    return app::Handed(object != nullptr ? app::Describe(*object).dump() : "null");
}

extern "C" {
// platform/web/LooLinesPage.js
void loolines_page_got(int id, const char* answer);
}

// GETs the address through the game's own web client, as the game would; the answer, as JSON
// ("ok", "status", "body", "error"), reaches the page when the game's completion runs.
extern "C" __attribute__((used, visibility("default"))) int loolines_page_get(int id, const char* url) {
    if (app::inspected == nullptr || url == nullptr) return 0;
    app::inspected->network().web().Get(url, [id](const engine::WebResponse& response) {
        const nlohmann::json answer = {
            {"ok", response.ok}, {"status", response.status}, {"body", response.body}, {"error", response.error}};
        loolines_page_got(id, answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    });
    return 1;
}

// Where the live level's point (x, y) is on screen: 1 and x, y in `point`; 0 without a camera.
extern "C" __attribute__((used, visibility("default"))) int loolines_page_world_to_screen(float x, float y, float* point) {
    if (app::inspected == nullptr) return 0;
    const auto onScreen = app::ScriptedPlayer::WorldToScreen(app::inspected->world(), {x, y});
    if (!onScreen) return 0;
    point[0] = onScreen->x;
    point[1] = onScreen->y;
    return 1;
}
