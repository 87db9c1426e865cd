/*
 * Reads a JSON session script into the world the game starts in and the list of player actions.
 * Faults gather in one JsonReader while reading goes on, and Read looks at it once at the end, so
 * a script with a fault is never handed out half read. Keys left out mostly keep the defaults of
 * the structures being filled.
 */
#include "app/session/SessionScript.h"

#include <filesystem>

namespace app {

namespace {
using json = nlohmann::json;
using game::JsonReader;

// Null means that the key is missing or that its value was refused with a fault, so callers need
// only test the pointer. Once the reader has a fault, a value comes back without the type check.
const json* ObjectAt(JsonReader& r, const json& parent, const std::string& pointer, std::string_view key) {
    const json* value = r.Find(parent, pointer, key);
    if (value == nullptr || value->is_object() || !r.Ok()) return value;
    r.Fail(JsonReader::Child(pointer, key), "must be an object");
    return nullptr;
}
}  // namespace

std::optional<SessionScript> SessionScript::Load(const std::string& path, game::DataError& error) {
    auto document = JsonReader::ParseFile(path, error);
    if (!document) return std::nullopt;
    // The path goes along for messages and as the base for the script's level index.
    return Read(path, *document, error);
}

std::optional<SessionScript> SessionScript::Read(const std::string& file, const json& document, game::DataError& error) {
    JsonReader r(file);
    r.ExpectObject(document, "", {"world", "actions"});
    SessionScript script;
    // Without a "world" the defaults of World itself apply, not those that ReadWorld passes to the
    // reader.
    if (const json* world = ObjectAt(r, document, "", "world")) script.world = ReadWorld(r, *world, file);
    script.actions = PointerScript::ReadActions(r, document, PointerScript::Dialect::Session);
    if (!r.Ok()) {
        error = r.Error();
        return std::nullopt;
    }
    return script;
}

SessionScript::World SessionScript::ReadWorld(JsonReader& r, const json& w, const std::string& file) {
    const std::string p = "/world";
    r.ExpectObject(w, p, {"version", "network", "remote", "activeRemote", "storePage", "ads", "delays", "updateCheck",
                          "save", "prefs", "levels"});
    World result;
    game::ScriptedWorld& world = result.outside;
    if (r.Find(w, p, "version") != nullptr) world.version = r.Text(w, p, "version", std::nullopt);
    world.network = r.Boolean(w, p, "network", true);
    // Three cases differ here: null clears the remote values, an object replaces them, and a
    // missing key leaves the default of ScriptedWorld.
    if (const json* remote = r.Find(w, p, "remote"); remote != nullptr && remote->is_null()) {
        world.remote.reset();
    } else if (const json* values = ObjectAt(r, w, p, "remote")) {
        world.remote = ReadTexts(r, *values, JsonReader::Child(p, "remote"));
    }
    if (const json* values = ObjectAt(r, w, p, "activeRemote")) world.activeRemote = ReadTexts(r, *values, JsonReader::Child(p, "activeRemote"));
    // Unlike for "remote", null here is the same as leaving the key out.
    if (const json* page = r.Find(w, p, "storePage"); page != nullptr && !page->is_null()) world.storePage = r.Text(w, p, "storePage", std::nullopt);
    if (const json* ads = ObjectAt(r, w, p, "ads")) {
        const std::string at = JsonReader::Child(p, "ads");
        r.ExpectObject(*ads, at, {"appOpen", "interstitial", "rewarded", "banner"});
        // Once "ads" is given, all four kinds get an entry: {"banner": false} sets the other three
        // to true.
        for (const char* kind : {"appOpen", "interstitial", "rewarded", "banner"}) world.ads[kind] = r.Boolean(*ads, at, kind, true);
    }
    if (const json* delays = ObjectAt(r, w, p, "delays")) {
        const std::string at = JsonReader::Child(p, "delays");
        r.ExpectObject(*delays, at, {"remote", "storePage", "ads"});
        // Each key is paired with the address of its field, whose present value is the fallback,
        // so a delay that is left out does not change.
        for (auto [key, seconds] : {std::pair{"remote", &world.remoteDelay}, {"storePage", &world.storePageDelay}, {"ads", &world.adsDelay}}) {
            *seconds = r.Number(*delays, at, key, *seconds);
            if (r.Ok() && *seconds < 0.0) r.Fail(JsonReader::Child(at, key), "must be 0 or more");
        }
    }
    if (r.Find(w, p, "updateCheck") != nullptr) {
        // The two lists run in parallel, since Choice gives a position: "storePage" is 1 and picks
        // UpdateCheck::StorePage. A new kind must go into both at the same place.
        static const std::vector<std::string> kChecks{"remote", "storePage", "both"};
        static const game::UpdateCheck kCheckKinds[] = {game::UpdateCheck::Remote, game::UpdateCheck::StorePage, game::UpdateCheck::Both};
        world.updateCheck = kCheckKinds[r.Choice(w, p, "updateCheck", kChecks, std::nullopt)];
    }
    if (const json* values = ObjectAt(r, w, p, "save")) result.save = ReadValues(r, *values, JsonReader::Child(p, "save"));
    if (const json* values = ObjectAt(r, w, p, "prefs")) result.prefs = ReadValues(r, *values, JsonReader::Child(p, "prefs"));
    if (r.Find(w, p, "levels") != nullptr) {
        const std::string levels = r.Text(w, p, "levels", std::nullopt);
        if (r.Ok() && levels.empty()) r.Fail(JsonReader::Child(p, "levels"), "must name a level index");
        // The index is looked for beside the script: "b.json" named in "runs/a.json" becomes
        // "runs/b.json". An absolute path replaces the folder altogether.
        result.levels = (std::filesystem::path(file).parent_path() / levels).string();
    }
    return result;
}

// Values are read as their text: 3 and "3" are the same.
SessionScript::Texts SessionScript::ReadTexts(JsonReader& r, const json& object, const std::string& pointer) {
    Texts texts;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            texts[key] = value.get<std::string>();
        } else if (value.is_number() || value.is_boolean()) {
            // The JSON spelling becomes the text, so true gives "true" and 1.5 gives "1.5".
            texts[key] = value.dump();
        } else if (r.Ok()) {
            // Null, arrays and nested objects end here; the test of Ok keeps an earlier fault from
            // being replaced.
            r.Fail(JsonReader::Child(pointer, key), "must be a text, a number or true or false");
        }
    }
    return texts;
}

SessionScript::Values SessionScript::ReadValues(JsonReader& r, const json& object, const std::string& pointer) {
    Values values;
    // No fallback is needed, as each key comes from the object itself.
    for (const auto& [key, value] : object.items()) values[key] = r.Integer(object, pointer, key, std::nullopt);
    return values;
}

}  // namespace app
