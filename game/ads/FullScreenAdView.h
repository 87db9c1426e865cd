#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The full-screen advert on screen (the AdView object, over everything): the creative's
// picture and headline, until AdView/AdCloseButton is pressed. A press on the picture is a click
// on the advert. One advert at a time.
class FullScreenAdView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> headline;
    engine::Ref<engine::Button> pictureButton;
    engine::Ref<engine::Button> closeButton;

    void OnEnable() override;

    bool showing() const { return onClose_ != nullptr; }
    // Shows the advert; false when one is on screen already.
    bool Present(const std::string& picturePath, const std::string& headlineText, std::function<void()> onClick,
                 std::function<void()> onClose);

private:
    void Click();
    void Close();

    std::function<void()> onClick_;
    std::function<void()> onClose_;
};

}  // namespace game
