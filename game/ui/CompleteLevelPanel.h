#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// The level-won panel. It shows itself whenever it is enabled: counts the showing towards the
// next interstitial, raises OpenedCompletePanel (a new skin may be offered), fades in and, every
// so many wins, asks for an interstitial. The hub activates and deactivates it.
class CompleteLevelPanel : public engine::Behaviour {
public:
    static constexpr const char* kCountKey = "number";

    float _fadeDuration = 0.2f;
    engine::Event<> OpenedCompletePanel;

    void OnEnable() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace game
