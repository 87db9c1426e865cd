#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// Operations bound to menu controls: request or remove the banner, open the shop, open the
// store page for rating. Keeps the shop button usable only while the network is reachable.
class AdsManager : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::GameObject> ShopPanel;

    void Update() override;

    void yeucaubanner();
    void huybanner();
    void showshop();
    void danhgiagame(const std::string& url);
    void showopenApp();
};

}  // namespace game
