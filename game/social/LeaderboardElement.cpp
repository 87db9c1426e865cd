#include "game/social/LeaderboardElement.h"

#include <random>

namespace game {

namespace {
// Seeded once: the icons are only a look, and runs stay repeatable.
std::mt19937& IconDraw() {
    static std::mt19937 draw(97);
    return draw;
}
}  // namespace

void LeaderboardElement::Initialize(const std::string& nick, int playerResult, bool isPlayer) {
    if (_playerNick) _playerNick->text = nick;
    if (_playerResult) _playerResult->text = std::to_string(playerResult);
    if (_playerIcon && !_icons.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, _icons.size() - 1);
        _playerIcon->sprite = _icons[pick(IconDraw())];
    }
    if (!isPlayer) return;
    if (_playerNick) _playerNick->color = _playerColor;
    if (_playerResult) _playerResult->color = _playerColor;
}

}  // namespace game
