// The controller of the Sudoku scene: loads the three puzzle catalogues and the difficulty,
// sets up each game (81 cells from one template, the givens locked, four boxes tinted), keeps
// the selection, puts the keypad's digits in, judges a full board, gives clues, shows the win
// sweep and the lose display, and performs the scene's pending navigation actions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/color.h"
#include "platform/handle.h"
#include "platform/scene_node.h"
#include "platform/sound.h"
#include "platform/widgets/text_label.h"
#include "shell/game_navigation.h"
#include "sudoku/su_game_action.h"
#include "sudoku/su_key.h"
#include "sudoku/su_sudoku.h"

class SU_Casilla;

// One cell as it was before a player's step, for undo.
struct SU_CellBefore {
    int index = 0;
    int number = 0;
    uint16_t notes = 0;
};

struct SU_RowCol {
    int row_ = 0, col_ = 0;
    SU_RowCol(int row, int col) : row_(row), col_(col) {}
};

class SU_GameManager : public GameNavigation<SU_GameAction> {
    QUARTET_COMPONENT(SU_GameManager)
  public:
    // The controller of the current Sudoku scene; null once that scene is gone.
    static inline Ref<SU_GameManager> Instance;

    int clues_ = 0;  // kept for the scene; no operation reads it
    SU_GameDifficulty difficulty_ = SU_GameDifficulty::Easy;
    SU_GameDifficulty previousDifficulty_ = SU_GameDifficulty::Easy;
    bool activateDebugTexts = false;
    Ref<SceneNode> DebugObject;
    Ref<TextLabel> debugText_;
    int32_t debugLines_ = 0;
    int maxClues = 1;
    int cluesAtStart = 1;
    int availableClues_ = 0;
    SoundClip noClueSound_, borrarClip, fallarClip, ganarClip, tapClip, clueClip;
    // InitialFadeOut, FadeInOut, FadeIn, Settings and action_ come with the navigation.
    Ref<SceneNode> Game;
    bool deseleccionar = true;
    Ref<SceneNode> casillaTemplate;
    Ref<SceneNode> gamePanel;
    Color evenQuadrantColor = Color::Rgb(0xBFE0FF);
    Color selectedRowColColor = Color::Rgb(0xE3F0FF);
    Color selectedNumberColor = Color::Rgb(0xCFE6FF);
    Color WinColor = Color::Rgb(0xB8F0C8);
    Color LoseColor = Color::Rgb(0xFFC2C8);
    Ref<SceneNode> winScene;
    Ref<AnimationPlayer> winAnimator;
    bool CanPressNextButton = false;
    int startIndex_ = 0;
    float transitionTime = 0.03f;
    Ref<SceneNode> loseScene;
    Ref<AnimationPlayer> loseAnimator;
    bool squareSelected_ = false;
    int selectedRow_ = 0, selectedCol_ = 0;
    std::array<std::array<Ref<SU_Casilla>, 9>, 9> sudoku_{};
    std::vector<Sudoku> easy_, medium_, hard_;

    // What this program adds to the named fields, handed over by the scene builder: the two
    // labels the controller writes (one left unset is looked up under Game by its usual name at
    // the start, with one log line if it is not there) and the sounds of notes and undo.
    struct Parts {
        Ref<TextLabel> clueCountLabel;   // "CanvasButtons/Clue/RewardedIcon/Text"
        Ref<TextLabel> difficultyLabel;  // "CanvasLabel/DifficultyLabel"
        SoundClip notesClip, undoClip;
    };
    void SetParts(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // Lifecycle.
    void Awake() override;
    void Start() override;
    void Update() override;

    // Catalogues and the difficulty.
    void LoadSudokus();
    void LoadPreferences();
    // A puzzle of the current difficulty, or null when there is none to play.
    const Sudoku* GetNewSudoku();

    // The board.
    void InitGame();
    void ClearSudoku();
    void RandomizeEvenQuadrantColor();
    Color GetBaseColor(int index) const;
    SU_Casilla* GetCasilla(int index) const;
    static int GetRowFromIndex(int index) { return index / 9; }
    static int GetColFromIndex(int index) { return index % 9; }
    static bool IsStartingIndex(int index);

    // Selection and keypad.
    void SelectSquare(int row, int col);
    void DeselectSquare();
    void PressKey(SU_KeyValue value);

    // Pencil marks and undo.
    void PressNotesButton();
    // Toggles the digit as a note of the selected empty cell, whatever the switch says.
    void PressNoteKey(SU_KeyValue value);
    void PressUndoButton();
    // While notes are on, a digit key notes the digit instead of entering it.
    bool NotesMode() const { return notesMode_; }
    int UndoDepth() const { return static_cast<int>(history_.size()); }

    // Completion, clues and outcome.
    void CheckFinishSudoku();
    bool IsSudokuFilled() const;
    bool IsSudokuSolved() const;
    void Win();
    void Lose();
    void SetWinColor();
    void MarkWrongNumbers();
    void ActivateNextButton() { CanPressNextButton = true; }
    void PressCorrectButton();
    void RemoveWrongNumbers();
    void HideLoseScene();
    void PressClueButton();
    void UseClue();
    void SetClueButton();
    void SetDifficultylabel();

    // Navigation presses; the rest of the navigation is shared (GameNavigation).
    void PressSettingsButton() { Press(SU_GameAction::OpenSettings); }
    void PressCloseSettingsButton() { Press(SU_GameAction::CloseSettings); }
    void PressPlayButton() { Press(SU_GameAction::OpenGame); }
    void PressNextLevelButton() { PressGated(SU_GameAction::NextLevel, CanPressNextButton); }
    void PressRestartButton() { PressNow(SU_GameAction::Restart); }

    void DebugPrint(std::string_view text);

    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;

  private:
    void BeforeOpenSettings() override { previousDifficulty_ = difficulty_; }
    void AfterCloseSettings() override;
    void PerformAction(SU_GameAction action) override;
    bool ResultShowing() const;
    void FindLabels();
    // The cells of the same row, column or box as (row, col), the cell itself left out.
    template <class F>
    void ForEachPeer(int row, int col, F&& f) const;
    // Takes `digit` out of the notes of the cell's peers, noting each change in `step`.
    void ClearPeerNotes(int row, int col, int digit, std::vector<SU_CellBefore>* step);
    void Remember(std::vector<SU_CellBefore> step);
    void ForgetCell(int index);
    void Highlight(int row, int col);
    // Ends whatever the previous board left running: its result display, gate and sweep.
    void CloseResults();
    template <class F>
    void ForEachCell(F&& f) const;

    Parts parts_;
    bool notesMode_ = false;
    // The player's steps of this game, for undo, the last one at the back.
    std::vector<std::vector<SU_CellBefore>> history_;
    bool noPuzzleLogged_ = false;
};
