// GameManager: single instance, preferences, language and fonts, and the menu's navigation.
#include "game_manager.h"

#include <nlohmann/json.hpp>

#include "animation_functions.h"
#include "debug_log.h"
#include "escape_key.h"
#include "external_links.h"
#include "platform/device.h"
#include "platform/engine.h"

void GameManager::Awake() {
    if (Instance) {
        // The menu was entered again: this copy goes, with its whole node, before it reads
        // anything, so the first manager's language, action and sound switch stand.
        engine().DestroyImmediate(&node());
        return;
    }
    Instance = this;
    // This engine's labels and buttons follow this manager (and nothing once it is gone).
    Ref<GameManager> self(this);
    LanguageState::SetProvider(engine(), [self]() -> LanguageState* { return self.get(); });
    engine().clickSoundsOn = [self] {
        GameManager* gm = self.get();
        return !gm || !gm->audioManager_ || gm->audioManager_->volume;
    };
    engine().MarkSurvivesSceneChanges(&node());
    engine().device().KeepScreenOn(true);
    debugText_ = FindDebugText(DebugObject.get());
    audioManager_ = node().GetComponent<AudioManager>();
    textsContainer_ = node().GetComponent<GameTextsContainer>();
    if (engine().prefs().GetInt(PP_gameLaunched, 0) == 0) ResetPreferences();
    LoadPreferences();
    SetFont();
    LoadLinks();
    if (InitialFadeOut) InitialFadeOut->SetActive(true);
}

void GameManager::LoadLinks() {
    std::optional<std::u16string> text = engine().resources().LoadText("Links");
    if (!text) return;
    LinkTargets links = ParseLinkTargets(*text);
    for (const std::string& problem : links.problems) engine().log().Write(problem);
    moreGamesAndroid = std::move(links.moreGames);
    rateAndroid = std::move(links.rate);
    facebookLink = std::move(links.facebook);
    instagramLink = std::move(links.instagram);
    for (const auto& [name, address] : {std::pair{"more_games", &moreGamesAndroid},
                                        {"rate", &rateAndroid},
                                        {"facebook", &facebookLink},
                                        {"instagram", &instagramLink}})
        if (!address->empty() && !Device::IsWebAddress(*address))
            engine().log().Write(std::string("Links: ") + name + " is not an http or https " +
                                 "address, so its button is not shown: " + *address);
}

void GameManager::Update() {
    if (EscapeThisFrame(engine(), *this, /*hasHome=*/false) == EscapeMeaning::CloseSettings)
        PressCloseSettingsButton();
}

void GameManager::ResetPreferences() {
    PreferenceStore& prefs = engine().prefs();
    prefs.SetInt(PP_gameLaunched, 1);
    prefs.SetInt(PP_audioOnOff, 1);
    prefs.SetString(PP_language,
                    Texts::LanguageName(Texts::Texts::GetSystemLanguage(engine().device())));
    prefs.SetInt(PP_Hangman_maxScore, 0);
    prefs.SetInt(PP_Hangman_currentScore, 1);
    prefs.SetInt(PP_Hangman_tutorialCompleted, 0);
    prefs.SetInt(PP_Hangman_tutoriallevel, 0);
    prefs.SetInt(PP_WordSearch_Difficulty, 8);
    prefs.SetInt(PP_Sudoku_Difficulty, 1);
    prefs.Save();
}

void GameManager::LoadPreferences() {
    PreferenceStore& prefs = engine().prefs();
    bool soundOn = prefs.GetInt(PP_audioOnOff, 0) == 1;
    if (audioManager_) audioManager_->SetVolume(soundOn);
    std::string stored = prefs.GetString(PP_language, "");
    if (auto parsed = Texts::ParseLanguageCode(std::string_view(stored))) {
        language_ = *parsed;
    } else {
        // Only member names are ever written; anything else falls back to the device's
        // language for this run and leaves the store as it is.
        language_ = Texts::Texts::GetSystemLanguage(engine().device());
        engine().log().Write("GameManager: stored language \"" + stored +
                             "\" is not a language code; using " + Texts::LanguageName(language_));
    }
}

void GameManager::SetFont() {
    bool russian = language_ == Texts::LanguageCode::RU;
    currentFont_ = russian ? RussianFont : NormalFont;
    currentProFont_ = russian ? RussianPROFont : NormalPROFont;
}

void GameManager::SetLanguage(Texts::LanguageCode language) {
    language_ = language;
    SetFont();
    engine().prefs().SetString(PP_language, Texts::LanguageName(language));
}

void GameManager::DebugPrint(std::string_view text) {
    AppendDebugLine(activateDebugTexts, debugText_.get(), debugLines_, text);
}

void GameManager::DebugPrint(std::u16string_view text) {
    AppendDebugLine(activateDebugTexts, debugText_.get(), debugLines_, text);
}

const Texts::Texts& GameManager::Table() const {
    static const Texts::Texts empty;
    return textsContainer_ ? textsContainer_->texts_ : empty;
}

void GameManager::PressPlayHangman() {
    action_ = GameAction::OpenHangman;
    ChangeLevel("Hangman");
}

void GameManager::PressPlaySudoku() {
    action_ = GameAction::OpenSudoku;
    ChangeLevel("Sudoku");
}

void GameManager::PressPlayWordSearch() {
    action_ = GameAction::OpenWordSearch;
    ChangeLevel("WordSearch");
}

void GameManager::PressPlayTicTacToe() {
    action_ = GameAction::OpenTicTacToe;
    ChangeLevel("TicTacToe");
}

void GameManager::ChangeLevel(const std::string& levelName) {
    if (!FadeIn) return;
    if (auto* hooks = FadeIn->GetComponent<AnimationFunctions>()) hooks->sceneToGo = levelName;
    FadeIn->SetActive(true);
}

const MethodTable& GameManager::Methods() const {
    static const MethodTable table =
        MethodTable{
            {"PressPlayHangman", Method(&GameManager::PressPlayHangman)},
            {"PressPlaySudoku", Method(&GameManager::PressPlaySudoku)},
            {"PressPlayWordSearch", Method(&GameManager::PressPlayWordSearch)},
            {"PressPlayTicTacToe", Method(&GameManager::PressPlayTicTacToe)},
            {"PressSettingsButton", Method(&GameManager::PressSettingsButton)},
            {"PressCloseSettingsButton", Method(&GameManager::PressCloseSettingsButton)},
            {"ChangeLevel",
             [](Component& c, const MethodArg& arg) {
                 static_cast<GameManager&>(c).ChangeLevel(methods_detail::Take<std::string>(arg));
             }},
        }
            .Inherit(GameNavigationBase::Methods());
    return table;
}

void GameManager::Expose(nlohmann::json& out) const {
    out["language_"] = Texts::LanguageName(language_);
    out["action_"] = GameActionName(action_);
    out["volume"] = audioManager_ ? audioManager_->volume : true;
    out["isInstance"] = Instance.get() == this;
    out["currentFont_"] = currentFont_.name;
    out["currentProFont_"] = currentProFont_.name;
    out["debugLines_"] = debugLines_;
}
