#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/characters/HitCause.h"

namespace game {

// The level-lost panel: Open counts the showing towards the next interstitial, shows the panel,
// fades it in and, every so many losses, asks for an interstitial; Close hides it at once. Its
// tip names what the character ran into.
class LoseLevelPanel : public engine::Behaviour {
public:
    static constexpr const char* kCountKey = "numberlose";

    float _fadeDuration = 0.2f;
    engine::Ref<engine::Text> _tip;

    static const char* TipFor(HitCause cause);
    void ShowCause(HitCause cause);
    void Open();
    void Close();

    void OnEnable() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _lookedUp = false;
};

}  // namespace game
