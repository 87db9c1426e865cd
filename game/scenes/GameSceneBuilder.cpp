#include "game/scenes/GameSceneBuilder.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardAdvertising.h"
#include "game/audio/Gamestopper.h"
#include "game/audio/WindowPause.h"
#include "game/audio/LoaderSoundVolumeValue.h"
#include "game/audio/MixerConstants.h"
#include "game/audio/SavedControlState.h"
#include "game/audio/SwitcherSound.h"
#include "game/audio/SwitcherSoundSlider.h"
#include "game/characters/Gender.h"
#include "game/content/GameArt.h"
#include "game/scenes/GameScene.h"
#include "game/content/LevelFile.h"
#include "game/scenes/LevelTemplate.h"
#include "game/level/GameStateHandler.h"
#include "game/level/LevelHandler.h"
#include "game/skins/ShopPanel.h"
#include "game/skins/SkinScene.h"
#include "game/social/AuthorizeWindow.h"
#include "game/social/LeaderBoardButton.h"
#include "game/social/LeaderboardView.h"
#include "game/ui/CloseButton.h"
#include "game/ui/CompleteLevelPanel.h"
#include "game/ui/FinalGameUI.h"
#include "game/ui/InGameOverlay.h"
#include "game/ui/LevelTitle.h"
#include "game/ui/LoseLevelPanel.h"
#include "game/ui/MainMenu.h"
#include "game/ui/OptionsPanel.h"
#include "game/ui/PlayAreaInsets.h"
#include "game/ui/PlayButtonAnimation.h"
#include "game/ui/UIHandler.h"

namespace game {

namespace {

using Part = SceneLayout::Part;

// What each window must hold for the behaviours attached to it.
const std::map<std::string, std::vector<SceneLayout::Need>>& Needs() {
    static const std::map<std::string, std::vector<SceneLayout::Need>> needs{
        {"InGameOverlay",
         {{"LevelCaption", Part::Text}, {"LevelName", Part::Text}, {"LevelTip", Part::Text}, {"ResetLinesButton", Part::Button}, {"HelpButton", Part::Button},
          {"OptionsButton", Part::Button}, {"ShopButton", Part::Button}, {"SkipLevelButton", Part::Button}}},
        {"MainMenu",
         {{"MainMenu", Part::CanvasGroup}, {"PlayButton", Part::Button}, {"LevelCounter", Part::Text},
          {"LeaderboardButton", Part::Button}, {"RateButton", Part::Button}}},
        {"CompleteLevelPanel",
         {{"CompleteLevelPanel", Part::CanvasGroup}, {"NextButton", Part::Button}, {"RestartCompleteButton", Part::Button},
          {"BackwardButton", Part::Button}}},
        {"LoseLevelPanel",
         {{"LoseLevelPanel", Part::CanvasGroup}, {"RestartFailedButton", Part::Button}, {"SkipLevelButton", Part::Button},
          {"BackwardButton", Part::Button}}},
        {"FinalGameUI", {{"FinalGameUI", Part::CanvasGroup}, {"CloseButton", Part::Button}}},
        {"OptionsPanel",
         {{"OptionsPanel", Part::CanvasGroup}, {"CrossButton", Part::Button}, {"MusicSwitch", Part::Switch},
          {"MusicSlider", Part::Slider}, {"EffectsSwitch", Part::Switch}, {"EffectsSlider", Part::Slider},
          {"SignInButton", Part::Button}}},
        {"LeaderboardView", {{"CloseButton", Part::Button}}},
        {"AuthorizeWindow", {{"AuthorizeButton", Part::Button}, {"CloseButton", Part::Button}}},
    };
    return needs;
}

// Keys of the sound settings in the preference store: each control keeps its state under its own name.
constexpr const char* kMusicSwitchKey = "MusicSwitch";
constexpr const char* kMusicSliderKey = "MusicSlider";
constexpr const char* kEffectsSwitchKey = "EffectsSwitch";
constexpr const char* kEffectsSliderKey = "EffectsSlider";

// A built window and the look-ups the wiring makes in it. The layouts were checked against
// Needs(), so every object and part asked for here exists; one that did not would be a fault of
// this file, and the checked reference stops the program there rather than run on.
class Window {
public:
    explicit Window(engine::GameObject& root) : root_(root) {}
    engine::GameObject& root() const { return root_; }
    engine::GameObject& Object(const std::string& path) const { return *engine::Ref<engine::GameObject>(SceneLayout::Find(root_, path)); }
    template <class T>
    T& Get(const std::string& path) const {
        return *engine::Ref<T>(Maybe<T>(path));
    }
    template <class T>
    T* Maybe(const std::string& path) const {
        engine::GameObject* found = SceneLayout::Find(root_, path);
        return found != nullptr ? found->GetComponent<T>() : nullptr;
    }

private:
    engine::GameObject& root_;
};

// A binding made in the scene rather than in code: a click calls an operation of another object
// for as long as that object exists.
template <class Target>
void Bind(engine::Button& button, Target& target, std::function<void(Target&)> call) {
    engine::Ref<Target> weak(target);
    button.onClick.Add(&target, [weak, call] {
        if (Target* live = weak.Get()) call(*live);
    });
}

template <class Sound>
Sound& AddSound(engine::GameObject& control, const char* key, const char* parameter) {
    control.AddComponent<SavedControlState>(key).Restore();
    auto& sound = control.AddComponent<Sound>();
    sound._audioMixerName = parameter;
    return sound;
}

// Music and effects: each switch and slider keeps its state and drives its mixer parameter.
LoaderSoundVolumeValue& WireSound(const Window& options, engine::GameObject& stopperObject) {
    auto& loader = stopperObject.AddComponent<LoaderSoundVolumeValue>();
    loader._musicSwitcher = options.Get<engine::Switch>("MusicSwitch");
    loader._musicSlider = options.Get<engine::Slider>("MusicSlider");
    loader._soundsSwitcher = options.Get<engine::Switch>("EffectsSwitch");
    loader._soundsSlider = options.Get<engine::Slider>("EffectsSlider");
    // The sliders first: a switch that is off hides its slider as it is enabled.
    AddSound<SwitcherSoundSlider>(options.Object("MusicSlider"), kMusicSliderKey, MixerConstants::Music)._switchManager =
        loader._musicSlider;
    AddSound<SwitcherSoundSlider>(options.Object("EffectsSlider"), kEffectsSliderKey, MixerConstants::Effects)._switchManager =
        loader._soundsSlider;
    auto& music = AddSound<SwitcherSound>(options.Object("MusicSwitch"), kMusicSwitchKey, MixerConstants::Music);
    music._switchManager = loader._musicSwitcher;
    music._sliderManager = loader._musicSlider;
    auto& effects = AddSound<SwitcherSound>(options.Object("EffectsSwitch"), kEffectsSwitchKey, MixerConstants::Effects);
    effects._switchManager = loader._soundsSwitcher;
    effects._sliderManager = loader._soundsSlider;
    return loader;
}

}  // namespace

const std::vector<std::string>& GameSceneBuilder::WindowNames() {
    static const std::vector<std::string> names{"InGameOverlay", "MainMenu",       "CompleteLevelPanel", "LoseLevelPanel",
                                                "FinalGameUI",   "OptionsPanel",   "LeaderboardView",    "AuthorizeWindow"};
    return names;
}

GameSceneReadAhead GameSceneBuilder::LoadAhead(const GameSceneSettings& settings) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    constexpr auto kWhen = std::launch::deferred;
#else
    constexpr auto kWhen = std::launch::async;
#endif
    return std::async(kWhen, [settings] {
               GameSceneLoad load;
               load.builder = Load(settings, load.error);
               return load;
           }).share();
}

std::shared_ptr<const GameSceneBuilder> GameSceneBuilder::Load(const GameSceneSettings& settings, DataError& error) {
    std::shared_ptr<GameSceneBuilder> builder(new GameSceneBuilder(settings));
    const std::filesystem::path art = settings.assets / "art" / "ui";
    for (const std::string& name : WindowNames()) {
        auto layout = SceneLayout::Load((settings.assets / "ui" / (name + ".json")).string(), art, error);
        if (!layout) return nullptr;
        if (layout->Root().name != name) {
            error = {layout->File(), "/root/name", "must be \"" + name + "\", the window's name"};
            return nullptr;
        }
        if (!layout->Require(Needs().at(name), error)) return nullptr;
        builder->windows_.emplace(name, std::move(*layout));
    }
    const std::string index =
        settings.levelIndex.empty() ? (settings.assets / "levels" / "index.json").string() : settings.levelIndex;
    const auto files = LevelFile::LoadIndex(index, error);
    if (!files) return nullptr;
    if (files->empty()) {
        error = {index, "/levels", "must name at least one level"};
        return nullptr;
    }
    // The skins' files are read again as the scene is built; checked here, a bad one stops the boot.
    if (!SkinScene::Check(settings.assets, error)) return nullptr;
    const auto looks = LevelLooks::Load(GameArt::Standard(settings.assets));
    auto levels = LevelFile::LoadAll(*files, error);
    if (!levels) return nullptr;
    for (LevelData& level : *levels) builder->levels_.push_back(std::make_shared<const LevelTemplate>(std::move(level), looks));
    return builder;
}

std::optional<DataError> GameSceneBuilder::Build(engine::Runtime& runtime, const GameSceneSettings& settings) {
    DataError error;
    const auto builder = Load(settings, error);
    if (!builder) return error;
    return builder->Build(runtime);
}

std::optional<DataError> GameSceneBuilder::Build(engine::Runtime& runtime) const {
    std::optional<DataError> fault;
    runtime.world().Instantiate(engine::Prefab("Game", [&](engine::GameObject& root) { Assemble(root, runtime, fault); }),
                                nullptr);
    return fault;
}

namespace {

// The behaviours of the built windows and the references between them, step by step.
struct Wiring {
    const std::map<std::string, Window>& windows;
    const std::filesystem::path& assets;
    LevelHandler& levelHandler;
    UIHandler& ui;
    RewardAdvertising& reward;
    AdsManager& ads;
    Gamestopper& stopper;
    CompleteLevelPanel& completePanel;
    const std::optional<SkinSceneWindows>& skins;

    const Window& At(const char* name) const { return windows.at(name); }

    // The characters on the menu and the won panel wear the skins the player chose.
    void Heroes() const {
        if (!skins) return;
        for (const char* window : {"MainMenu", "CompleteLevelPanel"}) {
            for (const auto& [name, gender] : {std::pair{"MaleHero", Gender::Male}, std::pair{"FemaleHero", Gender::Female}}) {
                if (engine::GameObject* hero = SceneLayout::Find(At(window).root(), name)) {
                    SkinScene::ShowChosenSkin(*hero, gender, *skins->shopPanel, assets);
                }
            }
        }
    }

    MainMenu& Menu() const {
        const Window& menu = At("MainMenu");
        auto& mainMenu = menu.root().AddComponent<MainMenu>();
        mainMenu._levelHandler = levelHandler;
        mainMenu._playButton = menu.Get<engine::Button>("PlayButton");
        mainMenu._levelCounter = menu.Get<engine::Text>("LevelCounter");
        menu.Object("PlayButton").AddComponent<PlayButtonAnimation>();
        return mainMenu;
    }

    InGameOverlay& Overlay() const {
        const Window& overlay = At("InGameOverlay");
        auto& gameOverlay = overlay.root().AddComponent<InGameOverlay>();
        gameOverlay._text = overlay.Get<engine::Text>("LevelCaption");
        gameOverlay._ui = ui;
        auto& title = overlay.root().AddComponent<LevelTitle>();
        title._levelHandler = levelHandler;
        title._name = overlay.Get<engine::Text>("LevelName");
        title._tip = overlay.Get<engine::Text>("LevelTip");
        return gameOverlay;
    }

    // The level's view keeps clear of everything the top of the game screen shows.
    void Insets(PlayAreaInsets& insets) const {
        const Window& overlay = At("InGameOverlay");
        for (const char* piece : {"LevelCaption", "LevelName", "LevelTip", "OptionsButton", "ShopButton"}) {
            insets._topBarPieces.emplace_back(overlay.Get<engine::RectTransform>(piece));
        }
    }

    FinalGameUI& Final() const {
        auto& finalPanel = At("FinalGameUI").root().AddComponent<FinalGameUI>();
        finalPanel._closeButton = At("FinalGameUI").Get<engine::Button>("CloseButton");
        finalPanel._gameStopper = stopper;
        return finalPanel;
    }

    OptionsPanel& Options() const {
        auto& optionsPanel = At("OptionsPanel").root().AddComponent<OptionsPanel>();
        optionsPanel._crossButton = At("OptionsPanel").Get<engine::Button>("CrossButton");
        optionsPanel._gameStopper = stopper;
        return optionsPanel;
    }

    // The leaderboard and sign-in windows, and the controls of other windows that open them.
    void Social() const {
        const Window& board = At("LeaderboardView");
        auto& leaderboard = board.root().AddComponent<LeaderboardView>();
        leaderboard._gameStopper = stopper;
        leaderboard._parentObject = &board.Object("Window");
        leaderboard._container = SceneLayout::Find(board.root(), "Container");
        board.Object("CloseButton").AddComponent<CloseButton>()._disableWindow = board.root().GetComponent<engine::RectTransform>();
        const Window& signIn = At("AuthorizeWindow");
        auto& authorize = signIn.root().AddComponent<AuthorizeWindow>();
        authorize._authorizeButton = signIn.Get<engine::Button>("AuthorizeButton");
        authorize._closeButton = signIn.Get<engine::Button>("CloseButton");
        authorize._gameStopper = stopper;
        const Window& menu = At("MainMenu");
        auto& leaderboardButton = menu.Get<engine::Button>("LeaderboardButton");
        menu.Object("LeaderboardButton").AddComponent<LeaderBoardButton>()._leaderBoardButton = leaderboardButton;
        Bind<LeaderboardView>(leaderboardButton, leaderboard, [](LeaderboardView& view) { view.Open(); });
        Bind<AuthorizeWindow>(At("OptionsPanel").Get<engine::Button>("SignInButton"), authorize,
                              [](AuthorizeWindow& window) { window.Open(); });
    }

    void Adverts(const std::string& storePage) const {
        ads.btnShop = At("InGameOverlay").Get<engine::Button>("ShopButton");
        if (skins) ads.ShopPanel = &skins->shopPanel->gameObject();
        Bind<AdsManager>(At("MainMenu").Get<engine::Button>("RateButton"), ads,
                         [storePage](AdsManager& manager) { manager.danhgiagame(storePage); });
    }

    void Hub(MainMenu& mainMenu, InGameOverlay& gameOverlay, FinalGameUI& finalPanel, OptionsPanel& optionsPanel) const {
        const Window& overlay = At("InGameOverlay");
        const Window& won = At("CompleteLevelPanel");
        const Window& lost = At("LoseLevelPanel");
        ui._levelHandler = levelHandler;
        ui._mainMenu = mainMenu;
        ui._completePanel = completePanel;
        auto& losePanel = lost.root().AddComponent<LoseLevelPanel>();
        losePanel._tip = lost.Maybe<engine::Text>("Tip");
        ui._loseLevelPanel = losePanel;
        ui._nextButton = won.Get<engine::Button>("NextButton");
        ui._restartCompleteButton = won.Get<engine::Button>("RestartCompleteButton");
        ui._restartFailedButton = lost.Get<engine::Button>("RestartFailedButton");
        ui._backwardButtons = {won.Get<engine::Button>("BackwardButton"), lost.Get<engine::Button>("BackwardButton")};
        ui._gameOverlay = gameOverlay;
        ui._skipLevelButtons = {overlay.Get<engine::Button>("SkipLevelButton"), lost.Get<engine::Button>("SkipLevelButton")};
        if (auto* skip = won.Maybe<engine::Button>("SkipLevelButton")) ui._skipLevelButtons.emplace_back(skip);
        ui._resetLinesButton = overlay.Get<engine::Button>("ResetLinesButton");
        ui._shopButton = overlay.Get<engine::Button>("ShopButton");
        if (skins) ui._shopPanel = skins->shopPanel;
        ui._optionsPanel = optionsPanel;
        ui._optionsButton = overlay.Get<engine::Button>("OptionsButton");
        ui._helpButton = overlay.Get<engine::Button>("HelpButton");
        ui._reward = reward;
        ui._finalGameUI = finalPanel;
    }
};

}  // namespace

LevelHandler& GameSceneBuilder::AddLevelHandler(engine::GameObject& root, GameStateHandler* game) const {
    auto& levelHandler = root.CreateChild("LevelHandler").AddComponent<LevelHandler>();
    for (const auto& level : levels_) {
        levelHandler._levels.emplace_back(level->Prefab().name(), [level](engine::GameObject& copy) { level->Prefab().Build(copy); });
        levelHandler._levelData.push_back(&level->Data());
    }
    levelHandler._game = game;
    return levelHandler;
}

void GameSceneBuilder::Assemble(engine::GameObject& root, engine::Runtime& runtime, std::optional<DataError>& fault) const {
    const GameScene play = GameScene::Build(runtime);
    LevelHandler& levelHandler = AddLevelHandler(root, play.GameStateHandler());
    engine::GameObject& stopperObject = root.CreateChild("Gamestopper");
    engine::GameObject& hubObject = root.CreateChild("UIHandler");
    auto& ui = hubObject.AddComponent<UIHandler>();
    auto& reward = hubObject.AddComponent<RewardAdvertising>();
    auto& ads = hubObject.AddComponent<AdsManager>();
    levelHandler._ui = ui;

    engine::GameObject& canvasObject = root.CreateChild("GameCanvas");
    // The windows are made within 1080 x 1920 units: fitted whole, they show whole on every shape.
    canvasObject.AddComponent<engine::Canvas>().screenMatch = engine::Canvas::ScreenMatch::Expand;
    auto& insets = canvasObject.AddComponent<PlayAreaInsets>();
    std::map<std::string, Window> windows;
    auto build = [&](const std::string& name) {
        engine::GameObject& object = canvasObject.CreateChild(name);
        windows_.at(name).Build(object);
        windows.emplace(name, Window(object));
    };
    for (const char* name : {"InGameOverlay", "MainMenu", "CompleteLevelPanel", "LoseLevelPanel", "FinalGameUI", "OptionsPanel"}) {
        build(name);
    }
    auto& completePanel = windows.at("CompleteLevelPanel").root().AddComponent<CompleteLevelPanel>();
    DataError skinsError;
    const auto skins = SkinScene::Add({canvasObject, ui, completePanel, reward, settings_.assets}, skinsError);
    if (!skins) fault = skinsError;
    build("LeaderboardView");
    build("AuthorizeWindow");

    auto& stopper = stopperObject.AddComponent<Gamestopper>();
    stopper._loaderSoundVolumeValue = WireSound(windows.at("OptionsPanel"), stopperObject);
    const Wiring wiring{windows, settings_.assets, levelHandler, ui, reward, ads, stopper, completePanel, skins};
    wiring.Heroes();
    MainMenu& mainMenu = wiring.Menu();
    InGameOverlay& gameOverlay = wiring.Overlay();
    wiring.Insets(insets);
    FinalGameUI& finalPanel = wiring.Final();
    OptionsPanel& optionsPanel = wiring.Options();
    wiring.Social();
    wiring.Adverts(settings_.storePageUrl);
    wiring.Hub(mainMenu, gameOverlay, finalPanel, optionsPanel);
    if (skins) {
        ShopPanel& shop = *skins->shopPanel;
        // The shop covers the level as the sign-in and leaderboard windows do.
        shop.gameObject().AddComponent<WindowPause>(&stopper);
        // A skin chosen during play shows on the live level at once.
        shop.ChoiceSaved.Add(&levelHandler, [handler = engine::Ref<LevelHandler>(levelHandler)] {
            if (handler) handler->ShowChosenSkins();
        });
    }
}

}  // namespace game
