/*
 * Runs the whole showing from OnEnable, so each activation counts as one.
 */
#include "game/ui/CompleteLevelPanel.h"

#include "engine/core/GameObject.h"
#include "game/ui/InterstitialCounter.h"
#include "game/ui/PanelTweens.h"

namespace game {

void CompleteLevelPanel::OnEnable() {
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    const InterstitialCounter counter(kCountKey);
    // Counted before the test for an ad: with a frequency of 3 and 2 stored, this stores 3, and
    // ShowAdWhenDue then asks for the ad and stores 0.
    counter.Count();
    OpenedCompletePanel.Raise();
    if (_canvasGroup) PanelTweens::Fade(runtime(), *_canvasGroup, 1.0f, _fadeDuration);
    counter.ShowAdWhenDue();
}

}  // namespace game
