#include "game/ui/LoseLevelPanel.h"

#include "engine/core/GameObject.h"
#include "game/ui/InterstitialCounter.h"
#include "game/ui/PanelTweens.h"

namespace game {

// Looked up once, the first time the panel becomes active.
void LoseLevelPanel::OnEnable() {
    if (_lookedUp) return;
    _lookedUp = true;
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

const char* LoseLevelPanel::TipFor(HitCause cause) {
    switch (cause) {
        case HitCause::Walker: return "Tip: two walkers bumped!\nEvery walk takes 2 s: time the crossing.";
        case HitCause::Enemy: return "Tip: an enemy caught someone.\nKeep out of its ring.";
        case HitCause::Car: return "Tip: a car hit someone.\nCross its road while it is away.";
        case HitCause::Bee: return "Tip: a bee stung someone.\nPass when it has flown off.";
        case HitCause::Obstacle: return "Tip: walls and rocks hurt.\nDraw your line around them.";
        case HitCause::ClosedGate: return "Tip: a closed gate hurts.\nStep on its lever first.";
    }
    return "";
}

void LoseLevelPanel::ShowCause(HitCause cause) {
    if (_tip) _tip->text = TipFor(cause);
}

void LoseLevelPanel::Open() {
    const InterstitialCounter counter(kCountKey);
    counter.Count();
    // Comes before the fade because the first OnEnable finds the canvas group; until then the
    // reference is empty and the fade would be skipped.
    gameObject().SetActive(true);
    if (_canvasGroup) PanelTweens::Fade(runtime(), *_canvasGroup, 1.0f, _fadeDuration);
    counter.ShowAdWhenDue();
}

void LoseLevelPanel::Close() { gameObject().SetActive(false); }

}  // namespace game
