// The controller of the Word Search scene: reads the difficulty, picks the word list of the
// current language, draws a subject with enough words, has the generator build the grid, shows
// it beside the list of words to find, follows the drag that draws a line over a word, gives
// clues, shows the win and performs the scene's pending navigation actions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/color.h"
#include "platform/handle.h"
#include "platform/scene_node.h"
#include "platform/sound.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_label.h"
#include "shell/game_navigation.h"
#include "wordsearch/ws_dictionary.h"
#include "wordsearch/ws_dictionary_loader.h"
#include "wordsearch/ws_game_action.h"
#include "wordsearch/ws_grid_places.h"
#include "wordsearch/ws_line_behavior.h"
#include "wordsearch/ws_word_search_generator.h"
#include "wordsearch/ws_word_search_letter.h"

class WS_GameManager : public GameNavigation<WS_GameAction> {
    QUARTET_COMPONENT(WS_GameManager)
  public:
    // The controller of the current Word Search scene; null once that scene is gone.
    static inline Ref<WS_GameManager> Instance;

    WS_GameDifficulty difficulty_ = WS_GameDifficulty::Easy;
    WS_GameDifficulty previousDifficulty_ = WS_GameDifficulty::Easy;
    Texts::LanguageCode previousLanguage_ = Texts::LanguageCode::EN;
    bool activateDebugTexts = false;
    Ref<SceneNode> DebugObject;
    Ref<TextLabel> debugText_;
    int32_t debugLines_ = 0;
    int cluesAtStart = 1;
    int availableClues_ = 0;
    SoundClip noClueSound_, markClip, clueClip;
    // InitialFadeOut, FadeInOut, FadeIn, Settings and action_ come with the navigation.
    Ref<SceneNode> Game;
    Ref<SceneNode> gamePanel2;  // carries a GridLayout
    Ref<SceneNode> wordsPanel;
    Ref<SceneNode> linesPanel;  // fills the canvas, so its space is the canvas
    int maximumWords = 9;
    std::vector<std::vector<Ref<WS_WordSearchLetter>>> letters_;
    const WS_Dictionaries::Dictionary* currentDictionary_ = nullptr;
    Ref<WS_DictionaryLoader> dictionaryLoader_;
    std::shared_ptr<WS_WordSearchGenerator> WSG;
    Ref<SceneNode> letterTemplate2;
    Ref<SceneNode> wordTemplate;
    std::vector<Color> lineColor;
    Ref<SceneNode> LineTemplate;
    Ref<SceneNode> currentLine_;
    bool dragging = false;
    int lineOrderInLayer_ = 1;
    int lineColorIndex_ = 0;
    int wordAmount_ = 0;
    int SolvedWords_ = 0;
    WordDirections wordDirections_;
    Ref<SceneNode> WinScene;
    Ref<AnimationPlayer> WinAnimator;
    bool InWinScene = false;
    Ref<Button> InGameHomeButton, InGameRestartButton, InGameSettingButton, ClueButton;
    bool CanPressNextButton = false;

    // What this program adds to the named fields, handed over by the scene builder.
    struct Parts {
        // Where a line let go on no word fades out ("Miss" state of its animation), in the
        // same space as linesPanel; its sound. Both optional: without them the line simply goes.
        Ref<SceneNode> missesPanel;
        SoundClip missClip;
        Color missFadeTo = Color::White();  // the colour a missed line pales to
        // The grid letters' face in every language, so Latin and Cyrillic grids share one
        // weight; the pro font in force when unset.
        Font gridFont;
        // Canvas pixels per unit of the grid layout's cell sides.
        float gridUnit = 206;
        // Labels the controller writes; the clue count is looked up under Game by its usual
        // name at the start when left unset, with one log line if missing.
        Ref<TextLabel> clueCountLabel;  // "CanvasButtons/Clue/RewardedIcon/Text"
        Ref<TextLabel> subjectLabel;    // the drawn subject, as the grid's title (optional)
    };
    void SetParts(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // Lifecycle.
    void Awake() override;
    void Start() override;
    void Update() override;

    // The board and the word list.
    void LoadPreferences();
    void InitGame();
    void OpenGame();
    void LoadDictionary();
    void SetWordDirections() { wordDirections_.SetWordDirections(difficulty_); }
    void ClearPanel();
    void FillPanel();
    void FillWordList();
    void ClearLines();

    // Drag selection and the word check.
    void PressLetter(int row, int col);
    void Drag(int row, int col);
    void Release(bool clue);
    bool IsCorrectLine(int row, int col) const;
    bool CheckWord(bool clue);
    void MarkWord(const std::u16string& word, bool clue);

    // Clues and the win.
    void PressClueButton();
    void UseClue();
    void SetClueButton();
    void SolveNextWord();
    void SetWinAnimationActive(bool opt);
    void Win() { SetWinAnimationActive(true); }
    void ActivateNextButton() { CanPressNextButton = true; }

    // Navigation presses; the rest of the navigation is shared (GameNavigation).
    void PressSettingsButton() { Press(WS_GameAction::OpenSettings); }
    void PressCloseSettingsButton() { Press(WS_GameAction::CloseSettings); }
    void PressNextLevelButton() { PressGated(WS_GameAction::NextLevel, CanPressNextButton); }
    void PressNextLevelButton2(const SceneNode* obj);
    void PressRestartButton() { PressNow(WS_GameAction::Restart); }

    void DebugPrint(std::string_view text);

    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;

  private:
    void BeforeOpenSettings() override;
    void AfterCloseSettings() override;
    void PerformAction(WS_GameAction action) override;
    // The cell side of the grid layout, in its units, by difficulty and language.
    static float CellSide(WS_GameDifficulty difficulty, Texts::LanguageCode language);
    // The placed word that the letters from a to b spell in a reading the difficulty allows:
    // the one hidden on those cells if still to find, else another still to find, else one
    // found before; null when they spell none. The line check and any other selection use it.
    const wordAndPosition* WordAlong(RowCol a, RowCol b, Directions direction) const;
    // Whether an entry of the list with this text is not ticked off yet.
    bool StillToFind(const std::u16string& word) const;
    Vec2 CellCentre(int row, int col) const;
    // Lifts the letters under the line being drawn and lets the others down.
    void LiftCells();
    void FadeMissedLine();

    Parts parts_;
    std::vector<RowCol> lifted_;
};
