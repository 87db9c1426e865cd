#include "game/characters/SkinChoice.h"

#include "engine/log/Log.h"
#include "game/characters/Gender.h"
#include "game/skins/SkinSaver.h"

namespace game {

int ChosenSkinIndex(const std::string& actualGender) {
    return actualGender == NameOf(Gender::Female) ? SkinSaver::LoadFemaleSkin() : SkinSaver::LoadMaleSkin();
}

ChosenLook LookChosenFor(const std::string& actualGender, const std::vector<engine::Sprite>& skins,
                         const std::vector<std::shared_ptr<const engine::AnimatorController>>& controllers,
                         std::string_view what) {
    ChosenLook look;
    look.picture = EntryAt(skins, ChosenSkinIndex(actualGender));
    if (look.picture == nullptr && !skins.empty()) {
        engine::Log::Error("No skin {0} for a {1} {2}", ChosenSkinIndex(actualGender), actualGender, what);
    }
    look.controller = EntryAt(controllers, ChosenSkinIndex(actualGender));
    return look;
}

}  // namespace game
