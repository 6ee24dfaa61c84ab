// The controller of the Hangman scene: reads the saved round number, record and tutorial
// progress, loads the word lists, builds the keyboard and the word of each round, judges every
// key press, keeps the lives shown as the hangman drawing, gives clues, and performs the scene's
// pending navigation actions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hangman/hm_dictionary.h"
#include "hangman/hm_game_action.h"
#include "localisation/texts.h"
#include "platform/animation.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/resource_store.h"
#include "platform/scene_node.h"
#include "platform/sound.h"
#include "platform/widgets/text_label.h"
#include "shell/game_navigation.h"

class HM_DictionaryLoader;
class HM_LetterButton;

class HM_GameManager : public GameNavigation<HM_GameAction> {
    QUARTET_COMPONENT(HM_GameManager)
  public:
    // The named fields, in the order the scene and the driver know them.
    // The controller of the current Hangman scene; null once that scene is gone.
    static inline Ref<HM_GameManager> Instance;
    int currentScore_ = 0;  // the round number, from 1
    int maxScore_ = 0;      // the highest round number ever reached
    Texts::LanguageCode previousLanguage_ = Texts::LanguageCode::EN;
    // Debug log, shared with the other controllers (nothing in Hangman writes to it).
    bool activateDebugTexts = false;
    Ref<SceneNode> DebugObject;
    Ref<TextLabel> debugText_;
    int32_t debugLines_ = 0;
    int cluesAtStart = 1;
    int availableClues_ = 0;
    SoundClip noClueSound_;  // set by the scene
    Ref<SceneNode> LetterTemplate;
    Ref<SceneNode> ButtonTemplate;
    Ref<SceneNode> KeyboardRowTemplate;
    // InitialFadeOut, FadeInOut, FadeIn, Settings and action_ come with the navigation.
    Ref<SceneNode> Game;
    Ref<SceneNode> Success;
    Ref<SceneNode> Fail;
    Ref<SceneNode> animationsObject;
    Ref<AnimationPlayer> animator;
    Ref<SceneNode> banderinRecord;
    int maxKeysPerRow = 7;
    std::vector<Sprite> lineSprites;
    Ref<HM_DictionaryLoader> dictionaryLoader_;
    Ref<SceneNode> wordPanel_;
    Ref<SceneNode> keyboardPanel_;
    bool tutorialCompleted_ = false;
    int tutoriallevel_ = 0;
    int maxTutorialLevel_ = -1;
    std::vector<Ref<SceneNode>> hangmanParts;  // in the order wrong letters show them
    int totalLives_ = 0;
    int lives_ = 0;
    const HM_Dictionaries::Dictionary* currentDictionary_ = nullptr;
    // Slots of the current word in creation order: the last character's slot first.
    std::vector<Ref<SceneNode>> wordLetters_;
    std::optional<HM_Dictionaries::Word> currentWord_;  // none until the first round

    // What this program adds to the named fields, handed over by the scene builder: the labels
    // the controller writes. One left unset is looked up under Game at the start, by its usual
    // name, with one log line if it is not there either.
    struct Parts {
        Ref<TextLabel> scoreLabel;      // "CanvasConstantSize/ScoreText"
        Ref<TextLabel> recordLabel;     // "CanvasConstantSize/RecordText"
        Ref<TextLabel> themeLabel;      // "CanvasConstantSize/ThemeText"
        Ref<TextLabel> clueCountLabel;  // "CanvasConstantSize/Clue/RewardedIcon/Text"
    };
    void SetParts(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // Round.
    void InitGame();
    void ResetRounds();
    void PressLetter(HM_LetterButton& letterButton);
    bool CheckLetter(const std::u16string& letter);
    bool IsLetterInAlphabet(const std::u16string& letter) const;
    void LetraMal();
    void WellDone();
    void YouFailed();
    void ShowFailedWord();
    void ResetLives();
    void LoadDictionary();
    void SetNewWord();
    void PrintSubject();
    void PrintCurrentRound();
    void PrintMaxScore();
    void LoadPreferences();
    // True while a round is being played: no result display shown.
    bool RoundInPlay() const;

    // Keyboard and word display.
    SceneNode* GetWordPanel() const;
    SceneNode* GetKeyboardPanel() const;
    void LoadLineSprites();
    void ClearWord();
    void ClearKeyboard();
    void CreateKeyboard();

    // Clues.
    void PressClueButton();
    void UseClue();
    void SetClueButton();

    // Closing animations, asked for by the result displays' animations.
    void PlayFailAnimation();
    void PlayWinAnimation();

    // Navigation presses; the rest of the navigation is shared (GameNavigation).
    void SettingsButtonPressed() { Press(HM_GameAction::OpenSettings); }
    void CloseSettingsButtonPressed() { Press(HM_GameAction::CloseSettings); }
    void NextLevelButtonPressed() { Press(HM_GameAction::NextLevel); }
    void RestartButtonPressed() { Press(HM_GameAction::Restart); }
    void MoreGamesButtonPressed() { PressMoreGamesButton(); }
    void RateButtonPressed() { PressRateButton(); }

    void DebugPrint(std::string_view text);

    void Awake() override;
    void Start() override;
    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;

  private:
    void BeforeOpenSettings() override;
    void AfterCloseSettings() override;
    void PerformAction(HM_GameAction action) override;
    bool WordResolved() const;
    void TutorialStep();
    void EndTutorial();
    const HM_Dictionaries::Dictionary* FindDictionary(
        const std::vector<HM_Dictionaries::Dictionary>& lists, Texts::LanguageCode language) const;
    HM_Dictionaries::Word DrawWordOfAnotherSubject(const std::u16string& previousSubject);
    void CreateSlot(char16_t unit);
    void FindLabels();
    void PrintScoreLine(TextLabel* label, const char16_t* textCode, int value);

    Parts parts_;
    uint32_t fallbackLogged_ = 0;  // languages already reported as played in English
};
