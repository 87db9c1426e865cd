#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Button.h"

namespace game {

class CompleteLevelPanel;
class FinalGameUI;
class InGameOverlay;
class LevelHandler;
class LoseLevelPanel;
class MainMenu;
class OptionsPanel;
class RewardAdvertising;
class ShopPanel;

// The hub of the game screen: turns the play-time buttons into NextClicked, RestartClicked and
// BackwardClicked (answered by the level progression) and into calls on the panels, and shows
// or hides the level-won panel and refreshes the level numbers when the progression asks.
// Help and skip are granted through a rewarded advert.
class UIHandler : public engine::Behaviour {
public:
    // Set by the scene builder.
    engine::Ref<LevelHandler> _levelHandler;
    engine::Ref<MainMenu> _mainMenu;
    engine::Ref<CompleteLevelPanel> _completePanel;
    engine::Ref<game::LoseLevelPanel> _loseLevelPanel;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _restartCompleteButton;
    engine::Ref<engine::Button> _restartFailedButton;
    std::vector<engine::Ref<engine::Button>> _backwardButtons;
    engine::Ref<InGameOverlay> _gameOverlay;
    std::vector<engine::Ref<engine::Button>> _skipLevelButtons;
    engine::Ref<engine::Button> _resetLinesButton;
    engine::Ref<engine::Button> _shopButton;
    engine::Ref<ShopPanel> _shopPanel;
    engine::Ref<OptionsPanel> _optionsPanel;
    engine::Ref<engine::Button> _optionsButton;
    engine::Ref<engine::Button> _helpButton;
    engine::Ref<RewardAdvertising> _reward;
    engine::Ref<FinalGameUI> _finalGameUI;
    engine::Ref<engine::Button> _finalPanelButton;  // no operation wires it

    static constexpr float _delay = 1.5f;

    engine::Event<> BackwardClicked;
    engine::Event<> RestartClicked;
    engine::Event<> NextClicked;

    // Read-only: the level progression opens and closes the lose panel through it.
    game::LoseLevelPanel* LoseLevelPanel() const { return _loseLevelPanel.Get(); }
    void ChangeCompletePanelState(bool state);
    void RaiseLevelCounter();
    void ShowFinalPanel();
    void ShowGuidesTest();
    void SkipLevelTest();

    void OnEnable() override;

private:
    void OnClickHelpButton();
    void ShowGuides();
    void OpenOptionsPanel();
    void OnShopButtonClick();
    void OnRestartButtonClick();
    void OnNextButtonClick();
    void OnSkipLevelButton();
    void OnRewardSkipLevel();
    void ClosePanelAndOpenMainMenu();
    bool OnLastLevel() const;
    void SetCompletePanelActive(bool active);
    using Handler = void (UIHandler::*)();
    void Wire(engine::Ref<engine::Button>& button, Handler handler);

    // The shows still waiting out the delay.
    std::vector<engine::Scheduler::Id> _pendingShows;
};

}  // namespace game
