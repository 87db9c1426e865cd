#include "game/ui/UIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/RewardAdvertising.h"
#include "game/level/LevelHandler.h"
#include "game/level/LevelIndexSaver.h"
#include "game/skins/ShopPanel.h"
#include "game/ui/CompleteLevelPanel.h"
#include "game/ui/FinalGameUI.h"
#include "game/ui/InGameOverlay.h"
#include "game/ui/LoseLevelPanel.h"
#include "game/ui/MainMenu.h"
#include "game/ui/OptionsPanel.h"

namespace game {

void UIHandler::Wire(engine::Ref<engine::Button>& button, Handler handler) {
    if (button) Subscribe(button->onClick, handler);
}

void UIHandler::OnEnable() {
    Wire(_helpButton, &UIHandler::OnClickHelpButton);
    Wire(_optionsButton, &UIHandler::OpenOptionsPanel);
    Wire(_shopButton, &UIHandler::OnShopButtonClick);
    Wire(_restartCompleteButton, &UIHandler::OnRestartButtonClick);
    Wire(_restartFailedButton, &UIHandler::OnRestartButtonClick);
    Wire(_nextButton, &UIHandler::OnNextButtonClick);
    Wire(_resetLinesButton, &UIHandler::OnRestartButtonClick);
    for (auto& button : _skipLevelButtons) Wire(button, &UIHandler::OnSkipLevelButton);
    for (auto& button : _backwardButtons) Wire(button, &UIHandler::ClosePanelAndOpenMainMenu);
}

void UIHandler::SetCompletePanelActive(bool active) {
    if (_completePanel) _completePanel->gameObject().SetActive(active);
}

// A hide also cancels the shows still waiting: the level they were for is being replaced or
// left (restart, next, a granted skip, back), and a panel arriving later would report it over
// the next one, count its advert there and offer its award.
void UIHandler::ChangeCompletePanelState(bool state) {
    if (!state) {
        for (const engine::Scheduler::Id pending : _pendingShows) runtime().scheduler().Cancel(pending);
        _pendingShows.clear();
        SetCompletePanelActive(false);
        return;
    }
    _pendingShows.push_back(runtime().scheduler().Invoke(*this, _delay, [this] { SetCompletePanelActive(true); }));
}

void UIHandler::RaiseLevelCounter() {
    if (_gameOverlay) _gameOverlay->SetLevelText();
    if (_mainMenu) _mainMenu->SetCounter();
}

void UIHandler::ShowFinalPanel() {
    if (_finalGameUI) _finalGameUI->ShowPanel();
}

// Goes straight to the guides, without the advert that the help button asks for.
void UIHandler::ShowGuidesTest() { ShowGuides(); }

// Advances as a granted skip does, but without an advert and without touching the saved level
// here.
void UIHandler::SkipLevelTest() { OnNextButtonClick(); }

void UIHandler::OnClickHelpButton() {
    // The guides are handed over as a callback, so it is the advert component that decides when
    // they show.
    if (_reward) _reward->TryShowAD([this] { ShowGuides(); });
}

void UIHandler::ShowGuides() {
    if (_levelHandler) _levelHandler->ShowGuides();
}

void UIHandler::OpenOptionsPanel() {
    if (_optionsPanel) _optionsPanel->ShowPanel();
}

void UIHandler::OnShopButtonClick() {
    if (_shopPanel) _shopPanel->ChangeActiveState(true);
}

void UIHandler::OnRestartButtonClick() { RestartClicked.Raise(); }

bool UIHandler::OnLastLevel() const {
    return _levelHandler && LevelIndexSaver::Next(LevelIndexSaver::LoadLevel()) == _levelHandler->CountLevels();
}

// Leaving the last level, the final panel is offered once, over the first level that follows:
// its step of the saved index is the advance past the last level, which the spawn then wraps.
void UIHandler::OnNextButtonClick() {
    if (OnLastLevel()) ShowFinalPanel();
    NextClicked.Raise();
    if (_loseLevelPanel) _loseLevelPanel->Close();
}

void UIHandler::OnSkipLevelButton() {
    // Skipping the last template: the advance that follows lands on the first one.
    if (OnLastLevel()) LevelIndexSaver::SaveLevel(-1);
    if (_reward) _reward->TryShowAD([this] { OnRewardSkipLevel(); });
}

void UIHandler::OnRewardSkipLevel() { OnNextButtonClick(); }

void UIHandler::ClosePanelAndOpenMainMenu() {
    ChangeCompletePanelState(false);
    if (_loseLevelPanel) _loseLevelPanel->Close();
    if (_mainMenu) _mainMenu->Show();
    BackwardClicked.Raise();
}

}  // namespace game
