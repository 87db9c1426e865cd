#include "game/hazards/Gates.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/hazards/Gate.h"
#include "game/hazards/Lever.h"

namespace game {

void Gates::OnEnable() {
    _lever = gameObject().GetComponentInChildren<Lever>();
    _gate = gameObject().GetComponentInChildren<Gate>();
    if (_lever) Subscribe(_lever->_isTouch, &Gates::OpenGates);
}

void Gates::Start() {
    // Blue takes entry 0 and the other colours entry 1, so green (3) still reads _sprites[1] and
    // _colors[1].
    const std::size_t look = _color == ColorType::blue ? 0 : 1;
    if (look < _sprites.size() && _lever) _lever->SetSprite(_sprites[look]);
    if (look < _colors.size() && _gate) {
        _gate->SetColor(_colors[look]);
    } else if (_gate) {
        engine::Log::Error("Gate group '{0}' has no tint for look {1}", gameObject().name(), look);
    }
}

void Gates::OpenGates() {
    if (_gate) _gate->Open();
}

}  // namespace game
