#include "game/ads/ShowOpenApp1.h"

namespace game {

void ShowOpenApp1::Start() {}

}  // namespace game
