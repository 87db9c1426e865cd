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
    if (_authorizeButton) _authorizeButton->onClick.Add(this, &AuthorizeWindow::OnButtonClick);
    if (_closeButton) _closeButton->onClick.Add(this, &AuthorizeWindow::Close);
}

void AuthorizeWindow::OnDisable() {
    if (_authorizeButton) _authorizeButton->onClick.Remove(this, &AuthorizeWindow::OnButtonClick);
    if (_closeButton) _closeButton->onClick.Remove(this, &AuthorizeWindow::Close);
}

void AuthorizeWindow::OnButtonClick() { Close(); }

}  // namespace game
