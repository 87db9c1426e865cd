#include "game/social/AuthorizeWindow.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/audio/Gamestopper.h"

namespace game {

void AuthorizeWindow::Open() {
    if (_gameStopper) _gameStopper->Hold(this);
    gameObject().SetActive(true);
}

void AuthorizeWindow::Close() {
    if (_gameStopper) _gameStopper->Release(this);
    gameObject().SetActive(false);
}

void AuthorizeWindow::OnErrorCallback(const std::string& error) { engine::Log::Error("Authorize Error : {0}", error); }

void AuthorizeWindow::OnEnable() {
    if (_authorizeButton) Subscribe(_authorizeButton->onClick, &AuthorizeWindow::OnButtonClick);
    if (_closeButton) Subscribe(_closeButton->onClick, &AuthorizeWindow::Close);
}

void AuthorizeWindow::OnButtonClick() { Close(); }

}  // namespace game
