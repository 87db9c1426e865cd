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

// Each show waits on its own: a later hide does not cancel it.
void UIHandler::ChangeCompletePanelState(bool state) {
    if (!state) {
        SetCompletePanelActive(false);
        return;
    }
    runtime().scheduler().Invoke(*this, _delay, [this] { SetCompletePanelActive(true); });
}

void UIHandler::RaiseLevelCounter() {
    if (_gameOverlay) _gameOverlay->SetLevelText();
    if (_mainMenu) _mainMenu->SetCounter();
}

void UIHandler::ShowFinalPanel() {
    if (_finalGameUI) _finalGameUI->ShowPanel();
}

void UIHandler::ShowGuidesTest() { ShowGuides(); }

void UIHandler::SkipLevelTest() { OnNextButtonClick(); }

void UIHandler::OnClickHelpButton() {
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

void UIHandler::OnNextButtonClick() {
    NextClicked.Raise();
    if (_loseLevelPanel) _loseLevelPanel->Close();
}

void UIHandler::OnSkipLevelButton() {
    const int level = LevelIndexSaver::LoadLevel();
    // Skipping the last template: the advance that follows lands on the first one.
    if (_levelHandler && LevelIndexSaver::Next(level) == _levelHandler->CountLevels()) LevelIndexSaver::SaveLevel(-1);
    if (_reward) _reward->TryShowAD([this] { OnRewardSkipLevel(); });
}

void UIHandler::OnRewardSkipLevel() { OnNextButtonClick(); }

void UIHandler::ClosePanelAndOpenMainMenu() {
    SetCompletePanelActive(false);
    if (_loseLevelPanel) _loseLevelPanel->Close();
    if (_mainMenu) _mainMenu->Show();
    BackwardClicked.Raise();
}

}  // namespace game
