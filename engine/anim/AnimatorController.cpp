#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonText.h"

namespace engine {

namespace {

// A controller is a few kilobytes.
constexpr std::size_t kMostControllerBytes = 1u << 20;

using nlohmann::json;

const std::string kAnyStateName = "any";

// Thrown by the reading helpers and caught in Parse. The place is a JSON pointer, empty when the
// document itself is at fault.
struct Refusal {
    std::string place;
    std::string what;
};

// Being noreturn, it lets callers go on below a check as if the value were good, with no else
// branch.
[[noreturn]] void Refuse(std::string place, std::string what) { throw Refusal{std::move(place), std::move(what)}; }

std::string Child(const std::string& place, const std::string& key) { return place + "/" + key; }
std::string Child(const std::string& place, std::size_t index) { return place + "/" + std::to_string(index); }

// Null means the key is absent, which leaves the caller to choose between a default and a refusal.
// The pointer leads into the document and lives no longer than it.
const json* Member(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() ? &*it : nullptr;
}

const std::string& NonEmptyString(const json& value, const std::string& place) {
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) Refuse(place, "must be a non-empty text");
    return value.get_ref<const std::string&>();
}

float PositiveNumber(const json& value, const std::string& place) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // refused too.
    if (!value.is_number() || !(value.get<double>() > 0.0)) Refuse(place, "must be a positive number");
    return value.get<float>();
}

bool Boolean(const json& value, const std::string& place) {
    if (!value.is_boolean()) Refuse(place, "must be true or false");
    return value.get<bool>();
}

// Reads the document into a controller, refusing it at the first broken rule.
class ControllerReader {
public:
    explicit ControllerReader(std::string spriteFolder) : spriteFolder_(std::move(spriteFolder)) {}

    // The order matters: conditions are resolved against the parameters, and the default and the
    // transitions against the states, so both lists must be filled before anything looks a name up
    // in them.
    AnimatorController Read(const json& document) {
        if (!document.is_object()) Refuse("", "an animator controller must be a JSON object");
        if (const json* parameters = Member(document, "parameters")) ReadParameters(*parameters);
        const json* states = Member(document, "states");
        if (states == nullptr || !states->is_array() || states->empty()) {
            Refuse("/states", "must be a non-empty list of states");
        }
        for (std::size_t i = 0; i < states->size(); ++i) ReadState((*states)[i], Child("/states", i));
        if (const json* entry = Member(document, "default")) {
            controller_.entryState = StateIndex(NonEmptyString(*entry, "/default"), "/default");
        }
        if (const json* transitions = Member(document, "transitions")) ReadTransitions(*transitions);
        // Returning a member by name would copy it; the move empties the reader, so a reader
        // serves for one document.
        return std::move(controller_);
    }

private:
    void ReadParameters(const json& parameters) {
        if (!parameters.is_object()) Refuse("/parameters", "must map parameter names to true or false");
        // nlohmann::json keeps object keys sorted, so indices follow the names and not the file:
        // "walking" written before "scared" still gives scared 0 and walking 1.
        for (const auto& [name, value] : parameters.items()) {
            controller_.boolParameters.push_back({name, Boolean(value, Child("/parameters", name))});
        }
    }

    void ReadState(const json& state, const std::string& place) {
        if (!state.is_object()) Refuse(place, "must be an object");
        const json* nameValue = Member(state, "name");
        if (nameValue == nullptr) Refuse(Child(place, "name"), "is missing");
        const std::string& name = NonEmptyString(*nameValue, Child(place, "name"));
        // ReadTransition takes this word as the wildcard before it looks at states, so a state of
        // that name could never be named as a source.
        if (name == kAnyStateName) Refuse(Child(place, "name"), "\"any\" is reserved for transitions");
        // The state is added only at the end of this method, so the search sees just the earlier
        // ones and the later of two equal names is refused.
        if (controller_.FindState(name) >= 0) Refuse(Child(place, "name"), "repeats the state \"" + name + "\"");

        AnimatorState read{name, {}};
        float width = 1.0f;
        float height = 1.0f;
        if (const json* size = Member(state, "size")) {
            if (!size->is_array() || size->size() != 2) Refuse(Child(place, "size"), "must be [width, height]");
            // Nested Child calls build the full pointer: a bad width in the first state is
            // reported at "/states/0/size/0".
            width = PositiveNumber((*size)[0], Child(Child(place, "size"), 0));
            height = PositiveNumber((*size)[1], Child(Child(place, "size"), 1));
        }
        const json* frames = Member(state, "frames");
        if (frames == nullptr || !frames->is_array() || frames->empty()) {
            Refuse(Child(place, "frames"), "must be a non-empty list of sprite paths");
        }
        for (std::size_t i = 0; i < frames->size(); ++i) {
            const std::string& path = NonEmptyString((*frames)[i], Child(Child(place, "frames"), i));
            read.clip.frames.push_back(Sprite{SpritePath(path), width, height});
        }
        if (const json* fps = Member(state, "fps")) read.clip.framesPerSecond = PositiveNumber(*fps, Child(place, "fps"));
        if (const json* loop = Member(state, "loop")) read.clip.loop = Boolean(*loop, Child(place, "loop"));
        controller_.states.push_back(std::move(read));
    }

    void ReadTransitions(const json& transitions) {
        if (!transitions.is_array()) Refuse("/transitions", "must be a list of transitions");
        for (std::size_t i = 0; i < transitions.size(); ++i) ReadTransition(transitions[i], Child("/transitions", i));
    }

    void ReadTransition(const json& transition, const std::string& place) {
        if (!transition.is_object()) Refuse(place, "must be an object");
        AnimatorTransition read;
        const json* from = Member(transition, "from");
        if (from == nullptr) Refuse(Child(place, "from"), "is missing");
        const std::string& fromName = NonEmptyString(*from, Child(place, "from"));
        read.from = fromName == kAnyStateName ? AnimatorTransition::kAnyState : StateIndex(fromName, Child(place, "from"));
        const json* to = Member(transition, "to");
        if (to == nullptr) Refuse(Child(place, "to"), "is missing");
        // "any" fails here as an unknown state, since ReadState lets no state have that name.
        read.to = StateIndex(NonEmptyString(*to, Child(place, "to")), Child(place, "to"));
        if (const json* when = Member(transition, "when")) read.conditions = ReadConditions(*when, Child(place, "when"));
        controller_.transitions.push_back(std::move(read));
    }

    std::vector<AnimatorCondition> ReadConditions(const json& when, const std::string& place) {
        if (!when.is_object()) Refuse(place, "must map parameter names to true or false");
        std::vector<AnimatorCondition> conditions;
        for (const auto& [name, value] : when.items()) {
            if (controller_.FindParameter(name) == nullptr) Refuse(Child(place, name), "names no declared parameter");
            // The index stays right because the parameter list is complete by now and does not
            // change afterwards.
            conditions.push_back({name, Boolean(value, Child(place, name)), controller_.FindParameterIndex(name)});
        }
        return conditions;
    }

    int StateIndex(const std::string& name, const std::string& place) const {
        const int index = controller_.FindState(name);
        if (index < 0) Refuse(place, "names no state \"" + name + "\"");
        return index;
    }

    std::string SpritePath(const std::string& path) const {
        std::filesystem::path sprite(path);
        // Without a folder, or with an absolute path, the text is kept exactly as written, not
        // even normalized.
        if (spriteFolder_.empty() || sprite.is_absolute()) return path;
        // Normalizing works on the text alone and never looks at the disk: "../shared/a.svg" in
        // "assets/anim" becomes "assets/shared/a.svg" whether or not that file exists.
        return (std::filesystem::path(spriteFolder_) / sprite).lexically_normal().generic_string();
    }

    std::string spriteFolder_;
    AnimatorController controller_;
};

// Lets callers pass null when they do not want the message.
void Report(std::string* error, const std::string& text) {
    if (error != nullptr) *error = text;
}

}  // namespace

int AnimatorController::FindState(const std::string& name) const {
    auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
    return it != states.end() ? static_cast<int>(it - states.begin()) : -1;
}

// The pointer leads into boolParameters, so it is good only while the controller lives and that
// list is unchanged.
const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
    const int index = FindParameterIndex(name);
    return index >= 0 ? &boolParameters[static_cast<std::size_t>(index)] : nullptr;
}

int AnimatorController::FindParameterIndex(const std::string& name) const {
    auto it = std::find_if(boolParameters.begin(), boolParameters.end(),
                           [&](const AnimatorParameter& p) { return p.name == name; });
    return it != boolParameters.end() ? static_cast<int>(it - boolParameters.begin()) : -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::string& path, std::string* error) {
    std::string why;
    const std::optional<json> document = ReadJsonFile(path, kMostControllerBytes, why);
    if (!document) {
        Report(error, path + ": " + why);
        return nullptr;
    }
    auto controller = Parse(*document, &why, std::filesystem::path(path).parent_path().string());
    if (!controller) Report(error, path + ": " + why);
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const nlohmann::json& document, std::string* error,
                                                                    const std::string& spriteFolder) {
    try {
        return std::make_shared<const AnimatorController>(ControllerReader(spriteFolder).Read(document));
    } catch (const Refusal& refusal) {
        // A refusal of the whole document has no place, and the test avoids a message that starts
        // with a bare colon.
        Report(error, refusal.place.empty() ? refusal.what : refusal.place + ": " + refusal.what);
        return nullptr;
    }
}

}  // namespace engine
