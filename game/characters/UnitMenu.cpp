/*
 * Shows a character in a menu through a UI image. OnValidate sets the default look by gender, and
 * CheckUnit replaces it with a fixed skin or the player's choice. CheckUnit can be called again
 * after the choice changes, as the saved index is read each time.
 */
#include "game/characters/UnitMenu.h"

#include "game/characters/SkinChoice.h"

namespace game {

UnitMenu::UnitMenu(game::Gender gender, Looks looks)
    : _currentSkin(looks.currentSkin),
      _skins(std::move(looks.skins)),
      _animator(looks.animator),
      _animatorControllers(std::move(looks.animatorControllers)),
      _gender(gender),
      _shownSkin(looks.shownSkin) {}

void UnitMenu::OnValidate() {
    const int index = static_cast<int>(_gender);
    if (const auto* controller = EntryAt(_animatorControllers, index); controller && _animator) _animator->SetController(*controller);
    if (const auto* skin = EntryAt(_skins, index)) _currentUnit = *skin;
    _actualGender = NameOf(_gender);
    if (_currentSkin && !_currentUnit.empty()) _currentSkin->sprite = _currentUnit;
}

void UnitMenu::CheckUnit() {
    // 0 is a real skin, hence >= 0: with _shownSkin 2 entry 2 is shown whatever the player chose,
    // while -1 asks for the saved choice.
    const ChosenLook look = _shownSkin >= 0 ? LookAt(_shownSkin, _skins, _animatorControllers, "skin panel")
                                            : LookChosenFor(_actualGender, _skins, _animatorControllers, "menu picture");
    if (look.picture != nullptr && _currentSkin) _currentSkin->sprite = *look.picture;
    if (look.controller != nullptr && _animator) _animator->SetController(*look.controller);
}

}  // namespace game
