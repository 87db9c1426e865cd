/*
 * Turns a gender text or a given index into a picture and a controller. The saved choice gives the
 * index, Look fetches that entry from both lists, and the two public lookups add the logging. The
 * results point into the caller's lists, so they last only while those lists live unchanged.
 */
#include "game/characters/SkinChoice.h"

#include "engine/log/Log.h"
#include "game/characters/Gender.h"
#include "game/skins/SkinSaver.h"

namespace game {

int ChosenSkinIndex(const std::string& actualGender) {
    return actualGender == NameOf(Gender::Female) ? SkinSaver::LoadFemaleSkin() : SkinSaver::LoadMaleSkin();
}

namespace {
// The lists are looked up separately: index 3 with 3 skins and 4 controllers gives no picture but
// the fourth controller.
ChosenLook Look(int index, const std::vector<engine::Sprite>& skins,
                const std::vector<std::shared_ptr<const engine::AnimatorController>>& controllers) {
    return {EntryAt(skins, index), EntryAt(controllers, index)};
}
}  // namespace

ChosenLook LookAt(int index, const std::vector<engine::Sprite>& skins,
                  const std::vector<std::shared_ptr<const engine::AnimatorController>>& controllers, std::string_view what) {
    const ChosenLook look = Look(index, skins, controllers);
    if (look.picture == nullptr && !skins.empty()) engine::Log::Error("No skin {0} for a {1}", index, what);
    return look;
}

ChosenLook LookChosenFor(const std::string& actualGender, const std::vector<engine::Sprite>& skins,
                         const std::vector<std::shared_ptr<const engine::AnimatorController>>& controllers,
                         std::string_view what) {
    const ChosenLook look = Look(ChosenSkinIndex(actualGender), skins, controllers);
    // An empty skin list counts as content without pictures and is not logged.
    if (look.picture == nullptr && !skins.empty()) {
        engine::Log::Error("No skin {0} for a {1} {2}", ChosenSkinIndex(actualGender), actualGender, what);
    }
    return look;
}

}  // namespace game
