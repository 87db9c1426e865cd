#include "game/characters/UnitEditor.h"

#include "engine/log/Log.h"
#include "game/characters/Unit.h"
#include "game/skins/SkinSaver.h"

namespace game {

namespace {
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}
}  // namespace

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
    if (const auto* controller = At(_animatorControllers, index); controller != nullptr && _animator) {
        _animator->SetController(*controller);
    }
    if (const auto* skin = At(_skins, index)) _currentUnit = *skin;
    _actualGender = NameOf(_gender);
    if (_currentSkin && !_currentUnit.empty()) _currentSkin->SetSprite(_currentUnit);
    if (const auto* colour = At(_unitColorsLines, index)) {
        _currentColorLine = *colour;
    } else {
        engine::Log::Error("No line colour for gender {0}", _actualGender);
    }
    if (_unit) _unit->SetGender(_gender, _currentColorLine);
}

void UnitEditor::Start() {
    auto chosenSkin = [this] {
        return _actualGender == NameOf(Gender::Female) ? SkinSaver::LoadFemaleSkin() : SkinSaver::LoadMaleSkin();
    };
    if (const auto* skin = At(_skins, chosenSkin()); skin != nullptr && _currentSkin) {
        _currentSkin->SetSprite(*skin);
    } else if (!_skins.empty()) {
        engine::Log::Error("No skin {0} for a {1} character", chosenSkin(), _actualGender);
    }
    if (const auto* controller = At(_animatorControllers, chosenSkin()); controller != nullptr && _animator) {
        _animator->SetController(*controller);
    }
}

}  // namespace game
