#include "game/skins/SkinScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingInterstitial.h"
#include "game/characters/UnitMenu.h"
#include "game/content/GameArt.h"
#include "game/content/SceneLayout.h"
#include "game/skins/CounterLevels.h"
#include "game/skins/DataSkins.h"
#include "game/skins/NewSkinPanel.h"
#include "game/skins/ShopPanel.h"
#include "game/skins/SkinCatalogue.h"
#include "game/skins/SkinCatalogueFile.h"
#include "game/skins/SkinPanel.h"
#include "game/skins/SkinType.h"

namespace game {

namespace {

using Need = SceneLayout::Need;
using Part = SceneLayout::Part;

constexpr const char* kCardName = "Card";
constexpr const char* kOfferPlace = "Offer";

// Reads the window's layout and then checks that it holds the parts in `needs`; either failure
// gives nullopt. The lookups by name further down dereference required parts without a null test,
// relying on this check.
std::optional<SceneLayout> LoadWindow(const std::filesystem::path& assets, const std::string& window,
                                      const std::vector<Need>& needs, DataError& error) {
    std::optional<SceneLayout> layout =
        SceneLayout::Load((assets / "ui" / (window + ".json")).string(), assets / "art" / "ui", error);
    if (layout && !layout->Require(needs, error)) return std::nullopt;
    return layout;
}

// Everything a skin panel is made of, shared by the shop's panels and the award's templates.
struct PanelRecipe {
    // Shared ownership, because award templates keep copies of the recipe after Add has returned.
    std::shared_ptr<const SceneLayout> card;
    std::shared_ptr<const SkinCatalogue> catalogue;
    std::vector<engine::Sprite> pictures;  // by skin index
};

// Null both when no object has the name and when the object lacks the component.
template <class T>
T* PartOf(engine::GameObject& root, const char* name) {
    engine::GameObject* object = SceneLayout::Find(root, name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// Makes `panel` (an object with a rectangle, not live yet) the panel of skin `index`: the card
// from the layout below it, the skin's own picture, and the panel's press handling.
void BuildSkinPanel(engine::GameObject& panel, const PanelRecipe& recipe, int index, RewardAdvertising* reward) {
    // The catalogue holds one gender per skin, so the position in its list is the skin index
    // itself.
    const Gender gender = recipe.catalogue->skins[static_cast<std::size_t>(index)];
    engine::GameObject& card = panel.CreateChild(kCardName);
    recipe.card->Build(card);
    // Set again so that the object ends up named Card whatever name Build leaves on it.
    card.SetName(kCardName);
    auto& skinType = panel.AddComponent<SkinType>(gender, index);
    if (engine::GameObject* picture = SceneLayout::Find(card, "Character")) {
        UnitMenu::Looks looks;
        looks.currentSkin = picture->GetComponent<engine::Image>();
        looks.skins = recipe.pictures;
        // Ties the picture to this panel's skin; ShowChosenSkin leaves the field at its default,
        // since its picture follows the saved choice.
        looks.shownSkin = index;
        picture->AddComponent<UnitMenu>(gender, std::move(looks));
    }
    SkinPanel::Parts parts;
    parts.button = PartOf<engine::Button>(card, "Button");
    parts.skinType = &skinType;
    parts.usedColor = recipe.catalogue->usedColor;
    parts.unusedColor = recipe.catalogue->unusedColor;
    parts.color = PartOf<engine::Image>(card, "Color");
    parts.text = PartOf<engine::Text>(card, "Label");
    // Both keys derive from the index alone, so the shop's panel and the award's copy of the same
    // skin use the same pair.
    parts.activeName = SkinCatalogue::ActiveKey(index);
    parts.buyedName = SkinCatalogue::BuyedKey(index);
    // Null in the award's templates; the shop's panels get the scene's reward advertising.
    parts.rewardAdvertising = reward;
    parts.adsLogo = PartOf<engine::Image>(card, "AdsLogo");
    panel.AddComponent<SkinPanel>(parts);
}

// A rectangle's settings held by value, so a template can apply them without keeping the
// RectTransform they were read from.
struct RectValues {
    engine::Vec2 anchorMin, anchorMax, pivot, sizeDelta, position, scale;

    static RectValues Of(const engine::RectTransform& rect) {
        // Filled by position, so this list and the member order must change together: the members
        // share one type, and swapping anchorMin with anchorMax would still compile.
        return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.sizeDelta, rect.anchoredPosition(), rect.localScale()};
    }
    void ApplyTo(engine::RectTransform& rect) const {
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.pivot = pivot;
        rect.sizeDelta = sizeDelta;
        rect.SetAnchoredPosition(position);
        rect.SetLocalScale(scale);
    }
};

// The award's templates, in award order; a copy sits where the award window's "Offer" is.
std::shared_ptr<const DataSkins> Catalogue(const PanelRecipe& recipe, const RectValues& place) {
    std::vector<engine::Prefab> templates;
    std::vector<std::string> buyedNames;
    for (int index : recipe.catalogue->award) {
        buyedNames.push_back(SkinCatalogue::BuyedKey(index));
        templates.emplace_back(SkinCatalogue::PanelName(index), [recipe, place, index](engine::GameObject& root) {
            place.ApplyTo(root.AddComponent<engine::RectTransform>());
            BuildSkinPanel(root, recipe, index, nullptr);
        });
    }
    return std::make_shared<const DataSkins>(std::move(templates), std::move(buyedNames));
}

// The required slots follow from the catalogue: three skins demand the panels of 0, 1 and 2 below
// Skins. Adding a skin therefore also means adding its slot to the shop layout, or loading fails.
std::vector<Need> ShopNeeds(const SkinCatalogue& catalogue) {
    std::vector<Need> needs{{"ExitButton", Part::Button}, {"Skins", Part::Object}};
    for (std::size_t i = 0; i < catalogue.skins.size(); ++i) {
        needs.push_back({"Skins/" + SkinCatalogue::PanelName(static_cast<int>(i)), Part::RectTransform});
    }
    return needs;
}

ShopPanel& BuildShop(engine::GameObject& window, const SceneLayout& layout, const PanelRecipe& recipe,
                     std::shared_ptr<const DataSkins> dataSkins, RewardAdvertising& reward) {
    layout.Build(window);
    ShopPanel::Parts parts;
    parts.exitButton = PartOf<engine::Button>(window, "ExitButton");
    parts.containerSkins = SceneLayout::Find(window, "Skins");
    // Panels are added by ascending index, so parts.panels[i] is the panel of skin i.
    for (std::size_t i = 0; i < recipe.catalogue->skins.size(); ++i) {
        const int index = static_cast<int>(i);
        // ShopNeeds demanded this slot when the files were loaded, hence no null test.
        engine::GameObject& slot = *SceneLayout::Find(*parts.containerSkins, SkinCatalogue::PanelName(index));
        BuildSkinPanel(slot, recipe, index, &reward);
        parts.panels.push_back(slot.GetComponent<SkinPanel>());
    }
    parts.rewardAdvertising = &reward;
    parts.dataSkins = std::move(dataSkins);
    return window.AddComponent<ShopPanel>(parts);
}

// The catalogue and the three layouts, read and checked before anything is built.
struct SkinFiles {
    SkinCatalogue catalogue;
    SceneLayout card;
    SceneLayout shop;
    SceneLayout award;
};

// Stops at the first file that fails, so `error` tells of that one alone. The catalogue comes
// first because the shop's required slots are worked out from it.
std::optional<SkinFiles> LoadFiles(const std::filesystem::path& assets, DataError& error) {
    auto catalogue = SkinCatalogueFile::Load((assets / "skins.json").string(), GameArt::kSkinCount, error);
    if (!catalogue) return std::nullopt;
    // AdsLogo is not among the required parts: a card without one still loads, and its panel gets
    // a null logo.
    auto card = LoadWindow(assets, "SkinPanel",
                           {{"Color", Part::Image}, {"Character", Part::Image}, {"Button", Part::Button},
                            {"Label", Part::Text}},
                           error);
    if (!card) return std::nullopt;
    auto shop = LoadWindow(assets, "ShopPanel", ShopNeeds(*catalogue), error);
    if (!shop) return std::nullopt;
    auto award = LoadWindow(assets, "NewSkinPanel",
                            {{"NewSkinPanel", Part::CanvasGroup}, {"bttSkip", Part::Button},
                             {kOfferPlace, Part::RectTransform}},
                            error);
    if (!award) return std::nullopt;
    return SkinFiles{std::move(*catalogue), std::move(*card), std::move(*shop), std::move(*award)};
}

// The window must already be built from its layout, since the skip button is looked up in it here.
NewSkinPanel& AttachAward(engine::GameObject& window, std::shared_ptr<const DataSkins> dataSkins, ShopPanel& shop,
                          RewardAdvertising& reward) {
    engine::GameObject& skip = *SceneLayout::Find(window, "bttSkip");
    auto& award = window.AddComponent<NewSkinPanel>(NewSkinPanel::Parts{std::move(dataSkins), &shop, &reward, &skip});
    skip.GetComponent<engine::Button>()->onClick.Add(&award, &NewSkinPanel::Close);
    return award;
}

CounterLevels& AddCounter(const SkinSceneParts& parts, NewSkinPanel& award) {
    engine::GameObject& counter = parts.canvas.CreateChild("CounterLevels");
    AdvertisingInterstitial* interstitial =
        parts.interstitial != nullptr ? parts.interstitial : &counter.AddComponent<AdvertisingInterstitial>();
    return counter.AddComponent<CounterLevels>(
        CounterLevels::Parts{&parts.reward, interstitial, &parts.ui, &parts.completePanel, &award});
}

}  // namespace

std::optional<SkinSceneWindows> SkinScene::Add(const SkinSceneParts& parts, DataError& error) {
    const auto files = LoadFiles(parts.assets, error);
    if (!files) return std::nullopt;
    // Copies the layout and catalogue into shared ownership, since `files` dies when this function
    // returns.
    const PanelRecipe recipe{std::make_shared<const SceneLayout>(files->card),
                             std::make_shared<const SkinCatalogue>(files->catalogue),
                             GameArt::Standard(parts.assets).unitSkins};
    engine::GameObject& shopWindow = parts.canvas.CreateChild("ShopPanel");
    engine::GameObject& awardWindow = parts.canvas.CreateChild("NewSkinPanel");
    // Built ahead of the shop's contents: the templates copy the offer's rectangle, and BuildShop
    // needs the finished templates.
    files->award.Build(awardWindow);
    const auto& offerPlace = *SceneLayout::Find(awardWindow, kOfferPlace)->GetComponent<engine::RectTransform>();
    const auto dataSkins = Catalogue(recipe, RectValues::Of(offerPlace));

    SkinSceneWindows windows;
    // Each step dereferences the pointer set by the one before: the award needs the shop, the
    // counter needs the award. Both windows share the same templates.
    windows.shopPanel = &BuildShop(shopWindow, files->shop, recipe, dataSkins, parts.reward);
    windows.newSkinPanel = &AttachAward(awardWindow, dataSkins, *windows.shopPanel, parts.reward);
    windows.counterLevels = &AddCounter(parts, *windows.newSkinPanel);
    return windows;
}

// Goes through the same LoadFiles as Add, so a rule added there holds for both; what was loaded is
// dropped.
bool SkinScene::Check(const std::filesystem::path& assets, DataError& error) {
    return LoadFiles(assets, error).has_value();
}

void SkinScene::ShowChosenSkin(engine::GameObject& picture, Gender gender, ShopPanel& shop,
                               const std::filesystem::path& assets) {
    UnitMenu::Looks looks;
    looks.currentSkin = picture.GetComponent<engine::Image>();
    // Tested before anything is added, so a picture without an image gets neither a UnitMenu nor a
    // subscription.
    if (looks.currentSkin == nullptr) {
        engine::Log::Error("Menu picture {0} has no image to show a skin on", picture.name());
        return;
    }
    looks.skins = GameArt::Standard(assets).unitSkins;
    auto& menu = picture.AddComponent<UnitMenu>(gender, std::move(looks));
    // The handler holds a Ref and tests it at each raise, so a menu that is gone by then is
    // skipped.
    shop.ChoiceSaved.Add(&menu, [shown = engine::Ref<UnitMenu>(menu)] {
        if (shown) shown->CheckUnit();
    });
}

}  // namespace game
