#pragma once

// An animator controller file (JSON); sprite paths are relative to the file's folder.
//
//   {
//     "parameters": { "walking": false, "scared": false },  // bool parameters and their defaults
//     "default": "Idle",                // entry state; optional, the first state when absent
//     "states": [                       // at least one; names are unique, "any" is reserved
//       { "name": "Idle", "frames": ["idle-0.svg", "idle-1.svg"],
//         "size": [1, 1.5],             // world units of every frame; optional, [1, 1]
//         "fps": 8, "loop": true },     // optional, 8 and true; a clip that does not loop holds
//       { "name": "Walk", "frames": ["walk-0.svg", "walk-1.svg"], "fps": 12 }
//     ],
//     "transitions": [                  // checked in this order on every update; the first whose
//       { "from": "Idle", "to": "Walk", "when": { "walking": true } },   // conditions all hold
//       { "from": "any", "to": "Scared", "when": { "scared": true, "walking": false } }
//     ]
//   }
//
// "from": "any" leaves any state but never re-enters the state it leads to. "when" is optional
// (no conditions: always taken). A file that breaks a rule is refused whole, with the place as a
// JSON pointer ("/states/1/fps: must be a positive number").

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorParameter {
    std::string name;
    bool defaultValue = false;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
};

struct AnimatorCondition {
    std::string parameter;
    bool value = true;
    // The parameter's place in boolParameters, so that animators test it without a name lookup;
    // -1 (not resolved) looks it up by name.
    int parameterIndex = -1;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // index into states, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
};

// Animation as data: states with clips, bool parameters, and transitions on them. Immutable
// once loaded, so that animators (every character of a skin) share one.
struct AnimatorController {
    std::vector<AnimatorParameter> boolParameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int entryState = 0;

    // -1 when there is no such state.
    int FindState(const std::string& name) const;
    const AnimatorParameter* FindParameter(const std::string& name) const;
    // -1 when there is no such parameter.
    int FindParameterIndex(const std::string& name) const;

    // Null, with "<file>: <place>: <what is wrong>" in *error (when given), for a file that
    // cannot be read or breaks a rule.
    static std::shared_ptr<const AnimatorController> LoadFile(const std::string& path, std::string* error);
    // Relative sprite paths are taken from spriteFolder (as they are when it is empty).
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& document, std::string* error,
                                                           const std::string& spriteFolder = {});
};

}  // namespace engine
