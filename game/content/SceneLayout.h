#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/JsonReader.h"
#include "game/content/SceneLayoutData.h"

namespace engine {
class GameObject;
}

namespace game {

// One window's layout file (format 1, docs/scene-layout.md), read and checked as a whole before
// anything is built: a file that breaks a rule gives one error naming the file, the JSON pointer
// and the fault. Build() then turns it into objects with their RectTransforms, canvas groups,
// images, texts and controls; scene builders find the named objects with Find() and attach the
// game's behaviours.
class SceneLayout {
public:
    // What a window must hold for the game's behaviours: an object of this name (or path) with
    // this part.
    enum class Part { Object, RectTransform, Button, Switch, Slider, Text, Image, CanvasGroup };
    struct Need {
        std::string path;
        Part part = Part::Object;
    };

    // Pictures are names of files in artFolder.
    static std::optional<SceneLayout> Load(const std::string& path, const std::filesystem::path& artFolder, DataError& error);
    static std::optional<SceneLayout> Read(const std::string& file, const nlohmann::json& document,
                                           const std::filesystem::path& artFolder, DataError& error);
    // Checks the needs in order; the first one not met is the error (at the root's pointer).
    bool Require(const std::vector<Need>& needs, DataError& error) const;

    const std::string& File() const { return file_; }
    const LayoutNode& Root() const { return root_; }

    // Makes `root` the window: its name, parts and children, inactive objects included. Meant for
    // an object that is not live yet (inside a Prefab's builder), so that behaviours attached
    // afterwards are wired before any of them is enabled.
    void Build(engine::GameObject& root) const;

    // The object named `path` at or below `root`: a name, or "A/B" for an object named B
    // somewhere below one named A; depth first, inactive objects included; nullptr when none.
    static engine::GameObject* Find(engine::GameObject& root, std::string_view path);
    // The same in a layout before it is built.
    static const LayoutNode* FindNode(const LayoutNode& root, std::string_view path);

private:
    SceneLayout(std::string file, LayoutNode root) : file_(std::move(file)), root_(std::move(root)) {}

    std::string file_;
    LayoutNode root_;
};

}  // namespace game
