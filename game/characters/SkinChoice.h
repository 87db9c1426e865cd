#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/render/Sprite.h"

namespace game {

// The skin index the player chose for a gender text: the female choice for "Female", the male
// one otherwise. Read anew on every call.
int ChosenSkinIndex(const std::string& actualGender);

// list[index], or null when the index is outside the list.
template <class T>
const T* EntryAt(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// The picture and controller of the chosen skin for a gender (either may be null when the lists
// do not reach that far; a missing picture is logged, naming `what` shows it).
struct ChosenLook {
    const engine::Sprite* picture = nullptr;
    const std::shared_ptr<const engine::AnimatorController>* controller = nullptr;
};
ChosenLook LookAt(int index, const std::vector<engine::Sprite>& skins,
                  const std::vector<std::shared_ptr<const engine::AnimatorController>>& controllers, std::string_view what);
ChosenLook LookChosenFor(const std::string& actualGender, const std::vector<engine::Sprite>& skins,
                         const std::vector<std::shared_ptr<const engine::AnimatorController>>& controllers,
                         std::string_view what);

}  // namespace game
