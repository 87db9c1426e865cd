#include "game/skins/ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "game/ads/RewardAdvertising.h"
#include "game/skins/DataSkins.h"
#include "game/skins/SkinPanel.h"
#include "game/skins/SkinSaver.h"
#include "game/skins/SkinType.h"

namespace game {

ShopPanel::ShopPanel(const Parts& parts)
    : _exitButton(parts.exitButton),
      _containerSkins(parts.containerSkins),
      _rewardAdvertising(parts.rewardAdvertising),
      _dataSkins(parts.dataSkins) {
    for (SkinPanel* panel : parts.panels) _panels.emplace_back(panel);
}

void ShopPanel::OnEnable() {
    ShowPanelsFromSaveFile();
    for (const auto& panel : _panels) {
        if (panel) Subscribe(panel->OnClick, &ShopPanel::SaveSkin);
    }
    if (_exitButton) Subscribe(_exitButton->onClick, &ShopPanel::OnExitClick);
}

void ShopPanel::ShowPanelsFromSaveFile() {
    for (const auto& panel : _panels) {
        if (!panel) continue;
        panel->SetStatesBySaveFile();
        panel->CheckPanelState();
    }
}

void ShopPanel::Start() { LoadChoice(); }

void ShopPanel::LoadChoice() {
    if (_choiceLoaded) return;
    _choiceLoaded = true;
    _currentFemale = StoredChoice(Gender::Female);
    _currentMale = StoredChoice(Gender::Male);
    if (SkinPanel* female = PanelAt(_currentFemale)) female->Activate();
    if (SkinPanel* male = PanelAt(_currentMale)) male->Activate();
}

// An index that names no panel (an old or damaged save) is logged and read as the default
// look, as the characters do; the stored value is left as it is.
int ShopPanel::StoredChoice(game::Gender gender) const {
    const bool female = gender == Gender::Female;
    const int fallback = female ? 1 : 0;
    const int stored = engine::Saves().GetInt(female ? Female : Male, fallback);
    // The limit is the panel count at this moment, so skins from AddSkinsBySaveFile must be in
    // place before the choice is loaded: with 6 panels, a stored 7 falls back to the default.
    if (stored >= 0 && static_cast<std::size_t>(stored) < _panels.size()) return stored;
    engine::Log::Error("Stored {0} skin {1} is not in the shop; showing skin {2}", NameOf(gender), stored, fallback);
    return fallback;
}

SkinPanel* ShopPanel::PanelAt(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < _panels.size()) return _panels[static_cast<std::size_t>(index)].Get();
    engine::Log::Error("No skin {0} in a shop of {1}", index, _panels.size());
    return nullptr;
}

void ShopPanel::SaveSkin(const SkinType& skinType) {
    LoadChoice();
    if (skinType.Gender() == Gender::Female) {
        ChangeChoice(_currentFemale, skinType);
        engine::Saves().SetInt(Female, _currentFemale);
        SkinSaver::SaveFemaleSkinIndex(_currentFemale);
    } else {
        ChangeChoice(_currentMale, skinType);
        engine::Saves().SetInt(Male, _currentMale);
        SkinSaver::SaveMaleSkinIndex(_currentMale);
    }
    // A choice made elsewhere (the award) while the shop is open shows in it at once.
    if (gameObject().activeInHierarchy()) ShowPanelsFromSaveFile();
    ChoiceSaved.Raise();
}

void ShopPanel::ChangeChoice(int& current, const SkinType& skinType) {
    // Choosing the skin already in use must not deactivate it, since that would clear the mark its
    // own press has just set.
    if (skinType.Index() != current) {
        if (SkinPanel* previous = PanelAt(current)) previous->Deactivate();
    }
    current = skinType.Index();
}

void ShopPanel::ChangeActiveState(bool state) { gameObject().SetActive(state); }

void ShopPanel::AddSkinsBySaveFile() {
    _countNewSkins = engine::Saves().GetInt(SkinSaver::IndexNewSkin, 0);
    // A stored 3 adds catalogue entries 0, 1 and 2. A count of 0 or below adds none, and positions
    // past the catalogue give null and are skipped.
    for (int i = 0; i < _countNewSkins; ++i) {
        if (!_dataSkins) return;
        if (const engine::Prefab* skin = _dataSkins->GetSkin(i)) AddSkinToShop(*skin);
    }
}

void ShopPanel::AddSkinToShop(const engine::Prefab& skinPanel) {
    engine::GameObject* parent = _containerSkins ? _containerSkins.Get() : &gameObject();
    engine::GameObject& copy = runtime().world().Instantiate(skinPanel, parent);
    auto* panel = copy.GetComponent<SkinPanel>();
    if (panel == nullptr) return;
    _panels.emplace_back(panel);
    // A closed shop hears it from its next OnEnable, like every other panel, and only once.
    if (isActiveAndEnabled()) Subscribe(panel->OnClick, &ShopPanel::SaveSkin);
    panel->Init(_rewardAdvertising.Get());
}

}  // namespace game
