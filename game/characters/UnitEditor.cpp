#include "game/characters/UnitEditor.h"

#include "engine/log/Log.h"
#include "game/characters/Unit.h"
#include "game/characters/SkinChoice.h"

namespace game {

UnitEditor::UnitEditor(Unit& unit, game::Gender gender, Looks looks)
    : _currentSkin(looks.currentSkin),
      _skins(std::move(looks.skins)),
      _animator(looks.animator),
      _animatorControllers(std::move(looks.animatorControllers)),
      _gender(gender),
      _unit(unit),
      _unitColorsLines(std::move(looks.unitColorsLines)) {}

void UnitEditor::OnValidate() {
    const int index = static_cast<int>(_gender);
    if (const auto* controller = EntryAt(_animatorControllers, index); controller != nullptr && _animator) {
        _animator->SetController(*controller);
    }
    // The gender's number serves as the default skin index: Female is 1, so entry 1.
    if (const auto* skin = EntryAt(_skins, index)) _currentUnit = *skin;
    _actualGender = NameOf(_gender);
    if (_currentSkin && !_currentUnit.empty()) _currentSkin->SetSprite(_currentUnit);
    // Without an entry the earlier colour stays and is still handed to the Unit below.
    if (const auto* colour = EntryAt(_unitColorsLines, index)) {
        _currentColorLine = *colour;
    } else {
        engine::Log::Error("No line colour for gender {0}", _actualGender);
    }
    if (_unit) _unit->SetGender(_gender, _currentColorLine);
}

void UnitEditor::ShowChosenSkin() {
    const ChosenLook look = LookChosenFor(_actualGender, _skins, _animatorControllers, "character");
    if (look.picture != nullptr && _currentSkin) _currentSkin->SetSprite(*look.picture);
    if (look.controller != nullptr && _animator) _animator->SetController(*look.controller);
}

}  // namespace game
