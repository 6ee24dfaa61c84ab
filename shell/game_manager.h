// The application-wide manager: created with the menu scene "Game", it makes itself
// GameManager::Instance, survives every scene change and owns the language, the fonts, the
// preference key names, the links, the menu's fades and settings panel, and (on its own node)
// the AudioManager and the GameTextsContainer. A copy created when the menu is entered again
// destroys its whole node at once, before it reads anything.
//
// Games reach shared state only through the instance:
//   GameManager* gm = GameManager::Instance.get();       // null when no menu was ever built
//   gm->language_, gm->GetFont(), gm->GetProFont(), gm->audioManager_->volume,
//   gm->textsContainer_->texts_.GetText(gm->language_, u"score"),
//   engine().prefs().GetInt(gm->PP_Hangman_maxScore), gm->SetLanguage(...)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "audio_manager.h"
#include "game_action.h"
#include "game_navigation.h"
#include "localisation/game_texts_container.h"
#include "localisation/language_state.h"
#include "localisation/texts.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_node.h"
#include "platform/widgets/text_label.h"

class GameManager : public GameNavigation<GameAction>, public LanguageState {
    QUARTET_COMPONENT(GameManager)
  public:
    // The live manager; reads as null before the first creation and once the engine is gone.
    static inline Ref<GameManager> Instance;

    Texts::LanguageCode language_ = Texts::LanguageCode::EN;
    Ref<AudioManager> audioManager_;
    Ref<GameTextsContainer> textsContainer_;

    bool activateDebugTexts = false;
    Ref<SceneNode> DebugObject;
    Ref<TextLabel> debugText_;
    int32_t debugLines_ = 0;

    // Read from the resource "Links" at creation; empty when it names none.
    std::string moreGamesAndroid;
    std::string rateAndroid;
    std::string facebookLink;
    std::string instagramLink;

    std::string PP_gameLaunched = "Launched";
    std::string PP_audioOnOff = "SoundAndMusic";
    std::string PP_language = "Language";
    std::string PP_Hangman_maxScore = "Hangman_MaxScore";
    std::string PP_Hangman_currentScore = "Hangman_CurScore";
    std::string PP_Hangman_tutoriallevel = "Hangman_TutorialLevel";
    std::string PP_Hangman_tutorialCompleted = "Hangman_TutorialCompleted";
    std::string PP_WordSearch_Difficulty = "WordSearch_Difficulty";
    std::string PP_Sudoku_Difficulty = "Sudoku_Difficulty";

    Font NormalFont;
    Font RussianFont;
    Font currentFont_;
    Font NormalPROFont;
    Font RussianPROFont;
    Font currentProFont_;

    // InitialFadeOut, FadeInOut, FadeIn (whose AnimationFunctions' sceneToGo ChangeLevel sets),
    // Settings (the menu's panel) and action_ come with the navigation.
    Ref<SceneNode> returnFade;

    void SetLanguage(Texts::LanguageCode language);
    const Font& GetFont() const { return currentFont_; }
    const Font& GetProFont() const { return currentProFont_; }
    void DebugPrint(std::string_view text);
    void DebugPrint(std::u16string_view text);

    // Menu presses.
    void PressPlayHangman();
    void PressPlaySudoku();
    void PressPlayWordSearch();
    void PressPlayTicTacToe();
    void PressSettingsButton() { Press(GameAction::OpenSettings); }
    void PressCloseSettingsButton() { Press(GameAction::CloseSettings); }
    // The four link presses, the fades and the settings pair come with the navigation.
    void ChangeLevel(const std::string& levelName);

    void Awake() override;
    // Escape closes the menu's open panel; with none open the menu stays.
    void Update() override;
    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;

    // What the localised labels follow.
    Texts::LanguageCode CurrentLanguage() const override { return language_; }
    Font CurrentFont() const override { return currentFont_; }
    Font CurrentProFont() const override { return currentProFont_; }
    const Texts::Texts& Table() const override;
    std::string HangmanMaxScoreKey() const override { return PP_Hangman_maxScore; }

  private:
    // The four link addresses from the resource "Links".
    void LoadLinks();
    void ResetPreferences();
    void LoadPreferences();
    void SetFont();
};
