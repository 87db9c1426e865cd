#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// The level-lost panel: Open counts the showing towards the next interstitial, shows the panel,
// fades it in and, every so many losses, asks for an interstitial; Close hides it at once.
class LoseLevelPanel : public engine::Behaviour {
public:
    static constexpr const char* kCountKey = "numberlose";

    float _fadeDuration = 0.2f;

    void Open();
    void Close();

    void OnEnable() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _lookedUp = false;
};

}  // namespace game
