#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Gender.h"

namespace game {

class Unit;

// A level character's look. Editing (when the level is authored or loaded) picks the default
// picture and controller for the gender and hands the Unit its gender text and line colour.
class UnitEditor : public engine::Behaviour {
public:
    struct Looks {
        engine::SpriteRenderer* currentSkin = nullptr;
        std::vector<engine::Sprite> skins;  // by skin index; 0 the default male, 1 the default female
        engine::Animator* animator = nullptr;
        std::vector<std::shared_ptr<const engine::AnimatorController>> animatorControllers;  // as skins
        std::vector<engine::Color> unitColorsLines;  // by Gender value
    };

    UnitEditor(Unit& unit, game::Gender gender, Looks looks);

    const std::string& ActualGender() const { return _actualGender; }
    const engine::Color& CurrentColorLine() const { return _currentColorLine; }

    // Shows the skin the player chose for this gender, read anew: when the character starts and
    // whenever the choice changes while it is on screen.
    void ShowChosenSkin();

    void OnValidate() override;
    void Start() override { ShowChosenSkin(); }

private:
    engine::Ref<engine::SpriteRenderer> _currentSkin;
    std::vector<engine::Sprite> _skins;
    engine::Ref<engine::Animator> _animator;
    std::vector<std::shared_ptr<const engine::AnimatorController>> _animatorControllers;
    game::Gender _gender;
    std::string _actualGender;
    engine::Ref<Unit> _unit;
    std::vector<engine::Color> _unitColorsLines;
    engine::Color _currentColorLine;
    engine::Sprite _currentUnit;
};

}  // namespace game
