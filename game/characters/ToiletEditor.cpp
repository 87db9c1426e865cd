/*
 * Derives a toilet's texts and pictures from its two enum values.
 */
#include "game/characters/ToiletEditor.h"

#include "engine/log/Log.h"
#include "game/characters/ShowPicture.h"

namespace game {

ToiletEditor::ToiletEditor(ToiletGender gender, ToiletType type, Looks looks)
    : _currentGenderLogo(looks.currentGenderLogo),
      _currentToiletType(looks.currentToiletType),
      _toiletsLogos(std::move(looks.toiletsLogos)),
      _toiletsTypes(std::move(looks.toiletsTypes)),
      _gender(gender),
      _type(type) {}

// Both texts are empty until this has run, so it must come before they are compared. The enum
// value is the picture's index: Universal is 2 and needs a third sign in the list.
void ToiletEditor::OnValidate() {
    _actualTypeToilet = NameOf(_type);
    _actualGender = NameOf(_gender);
    ShowPicture(_currentGenderLogo.Get(), _toiletsLogos, static_cast<int>(_gender), "toilet gender sign");
    ShowPicture(_currentToiletType.Get(), _toiletsTypes, static_cast<int>(_type), "toilet picture");
}

}  // namespace game
