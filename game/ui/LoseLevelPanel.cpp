/*
 * Unlike a panel driven by activation, this one counts, fades and tests for an ad in Open alone.
 */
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
