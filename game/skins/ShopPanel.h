#pragma once

#include <memory>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/characters/Gender.h"

namespace engine {
class Button;
class GameObject;
class Prefab;
}  // namespace engine

namespace game {

class DataSkins;
class RewardAdvertising;
class SkinPanel;
class SkinType;

// The skins shop: one panel per skin index, in index order. Keeps the skin in use per gender
// (stored as the player's choice) and shows each panel's marks from the save file whenever it
// opens.
class ShopPanel : public engine::Behaviour {
public:
    struct Parts {
        engine::Button* exitButton = nullptr;
        std::vector<SkinPanel*> panels;  // position = skin index
        engine::GameObject* containerSkins = nullptr;
        RewardAdvertising* rewardAdvertising = nullptr;
        std::shared_ptr<const DataSkins> dataSkins;
    };

    explicit ShopPanel(const Parts& parts);

    // Raised after a choice is stored, for pictures that show the chosen skins.
    engine::Event<> ChoiceSaved;

    void SaveSkin(const SkinType& skinType);
    void ChangeActiveState(bool state);
    void AddSkinsBySaveFile();
    void AddSkinToShop(const engine::Prefab& skinPanel);

    int CurrentMale() const { return _currentMale; }
    int CurrentFemale() const { return _currentFemale; }
    const std::vector<engine::Ref<SkinPanel>>& Panels() const { return _panels; }

    void OnEnable() override;
    void Start() override;

private:
    static constexpr const char* Male = "Male";
    static constexpr const char* Female = "Female";

    void OnExitClick() { ChangeActiveState(false); }
    void ShowPanelsFromSaveFile();
    // Reads the stored choice and marks those two skins owned and in use, once: when the shop
    // first starts, or at the first choice made before that (an award taken while the shop was
    // never opened), so that the skins in use so far, the starting ones on a fresh install,
    // stay owned and leave use properly.
    void LoadChoice();
    int StoredChoice(game::Gender gender) const;
    SkinPanel* PanelAt(int index) const;
    void ChangeChoice(int& current, const SkinType& skinType);

    engine::Ref<engine::Button> _exitButton;
    std::vector<engine::Ref<SkinPanel>> _panels;
    int _currentMale = 0;
    int _currentFemale = 1;
    engine::Ref<engine::GameObject> _containerSkins;
    engine::Ref<RewardAdvertising> _rewardAdvertising;
    std::shared_ptr<const DataSkins> _dataSkins;
    int _countNewSkins = 0;
    bool _choiceLoaded = false;
};

}  // namespace game
