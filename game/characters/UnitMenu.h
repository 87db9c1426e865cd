#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/characters/Gender.h"

namespace game {

// A character picture in the menus: shows the default look for its gender when authored, and
// the skin the player chose when it starts or when CheckUnit is called. A picture of one given
// skin (a shop panel's, so the player sees what they get) names it in shownSkin instead.
class UnitMenu : public engine::Behaviour {
public:
    struct Looks {
        engine::Image* currentSkin = nullptr;
        std::vector<engine::Sprite> skins;
        engine::Animator* animator = nullptr;  // may be absent for a still picture
        std::vector<std::shared_ptr<const engine::AnimatorController>> animatorControllers;
        int shownSkin = -1;  // -1: the player's choice for the gender
    };

    UnitMenu(game::Gender gender, Looks looks);

    const std::string& ActualGender() const { return _actualGender; }
    void CheckUnit();

    void OnValidate() override;
    void Start() override { CheckUnit(); }

private:
    engine::Ref<engine::Image> _currentSkin;
    std::vector<engine::Sprite> _skins;
    engine::Ref<engine::Animator> _animator;
    std::vector<std::shared_ptr<const engine::AnimatorController>> _animatorControllers;
    game::Gender _gender;
    std::string _actualGender;
    engine::Sprite _currentUnit;
    int _shownSkin;
};

}  // namespace game
