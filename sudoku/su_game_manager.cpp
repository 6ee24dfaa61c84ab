// SU_GameManager: creation, the catalogues and the difficulty, the set-up of each game, the
// board's lookups, what the end of the in-scene fade does (a new puzzle after a difficulty
// change, on next level and on restart) and the controller's named methods.
#include "su_game_manager.h"

#include <nlohmann/json.hpp>

#include "platform/color.h"
#include "platform/engine.h"
#include "shell/debug_log.h"
#include "shell/manager_access.h"
#include "sudoku/su_casilla.h"

void SU_GameManager::Awake() {
    Instance = this;
    debugText_ = FindDebugText(DebugObject.get());
    LoadPreferences();
    LoadSudokus();
}

void SU_GameManager::Start() {
    FindLabels();
    if (InitialFadeOut) InitialFadeOut->SetActive(true);
    InitGame();
}

void SU_GameManager::Update() {
    if (!engine().input().BackPressed()) return;
    // The back key leaves the game, but an open settings panel is closed first.
    if (Settings && Settings->activeSelf())
        PressCloseSettingsButton();
    else
        engine().device().Quit();
}

void SU_GameManager::FindLabels() {
    struct Wanted {
        Ref<TextLabel>& label;
        const char* path;
    } wanted[] = {{parts_.clueCountLabel, "CanvasButtons/Clue/RewardedIcon/Text"},
                  {parts_.difficultyLabel, "CanvasLabel/DifficultyLabel"}};
    for (Wanted& w : wanted) {
        if (w.label) continue;
        SceneNode* n = Game ? Game->Find(w.path) : nullptr;
        w.label = n ? n->GetComponent<TextLabel>() : nullptr;
        if (!w.label) engine().log().Write(std::string("SU_GameManager: no label ") + w.path);
    }
}

void SU_GameManager::LoadPreferences() {
    int stored = engine().prefs().GetInt(CurrentManager().PP_Sudoku_Difficulty, 0);
    if (stored < 0 || stored > 2) {
        // A damaged or edited file must not leave the game without puzzles.
        engine().log().Write("SU_GameManager: stored difficulty " + std::to_string(stored) +
                             " is not 0 to 2; playing Medium");
        stored = static_cast<int>(SU_GameDifficulty::Medium);
    }
    difficulty_ = static_cast<SU_GameDifficulty>(stored);
}

void SU_GameManager::LoadSudokus() {
    struct File {
        const char* name;
        std::vector<Sudoku>& list;
    } files[] = {
        {"Sudokus/easy", easy_}, {"Sudokus/intermediate", medium_}, {"Sudokus/expert", hard_}};
    for (File& f : files) {
        auto text = engine().resources().LoadText(f.name);
        if (!text) {
            engine().log().Write(std::string("SU_GameManager: puzzle file ") + f.name +
                                 " is missing");
            continue;
        }
        Sudoku::LoadSudokuListFromFile(*text, f.list, &engine().log(), f.name);
        if (f.list.empty())
            engine().log().Write(std::string("SU_GameManager: ") + f.name + " holds no puzzle");
    }
}

const Sudoku* SU_GameManager::GetNewSudoku() {
    std::vector<Sudoku>* list = nullptr;
    switch (difficulty_) {
        case SU_GameDifficulty::Easy:
            list = &easy_;
            break;
        case SU_GameDifficulty::Medium:
            list = &medium_;
            break;
        case SU_GameDifficulty::Hard:
            list = &hard_;
            break;
    }
    if (!list) return nullptr;
    // A difficulty whose file gave nothing plays from another one (reported at loading).
    for (std::vector<Sudoku>* other : {&medium_, &easy_, &hard_})
        if (list->empty()) list = other;
    if (list->empty()) return nullptr;
    // The draw never reaches the last line of a file of two or more.
    int position = engine().random().Range(0, static_cast<int>(list->size()) - 1);
    return &(*list)[static_cast<size_t>(position)];
}

void SU_GameManager::InitGame() {
    // A new board never carries the old one's result display, open gate or sweep.
    CloseResults();
    availableClues_ = cluesAtStart;
    SetClueButton();
    SetDifficultylabel();
    RandomizeEvenQuadrantColor();
    const Sudoku* puzzle = GetNewSudoku();
    ClearSudoku();
    if (!puzzle && !noPuzzleLogged_) {
        engine().log().Write("SU_GameManager: no puzzle to play");
        noPuzzleLogged_ = true;
    }
    if (puzzle && casillaTemplate && gamePanel) {
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col) {
                SceneNode* n = engine().Instantiate(*casillaTemplate, *gamePanel);
                n->name = "Square_" + std::to_string(row) + "." + std::to_string(col);
                auto* cell = n->GetComponent<SU_Casilla>();
                if (!cell) continue;
                const Square& square =
                    puzzle->squares_[static_cast<size_t>(row) * 9 + static_cast<size_t>(col)];
                cell->controller_ = this;
                cell->Initialize(square.number_, square.locked_, GetBaseColor(row * 9 + col), row,
                                 col);
                sudoku_[static_cast<size_t>(row)][static_cast<size_t>(col)] = cell;
            }
    }
    squareSelected_ = false;
    if (winScene) winScene->SetActive(false);
    if (winAnimator) winAnimator->Rebind();
}

void SU_GameManager::ClearSudoku() {
    if (gamePanel) {
        // At once, so the panel's layout never counts the old cells with the new ones.
        std::vector<SceneNode*> old = gamePanel->Children();
        for (SceneNode* n : old) engine().DestroyImmediate(n);
    }
    for (auto& row : sudoku_)
        for (auto& cell : row) cell = nullptr;
}

void SU_GameManager::RandomizeEvenQuadrantColor() {
    Hsv hsv = RgbToHsv(evenQuadrantColor);
    hsv.h = engine().random().Value();
    evenQuadrantColor = HsvToRgb(hsv, 1.0f);
}

Color SU_GameManager::GetBaseColor(int index) const {
    int boxRow = GetRowFromIndex(index) / 3, boxCol = GetColFromIndex(index) / 3;
    // The four boxes that share an edge with the centre one.
    return (boxRow + boxCol) % 2 == 1 ? evenQuadrantColor : Color::White();
}

SU_Casilla* SU_GameManager::GetCasilla(int index) const {
    if (index < 0 || index >= 81) return nullptr;
    return sudoku_[static_cast<size_t>(index / 9)][static_cast<size_t>(index % 9)].get();
}

bool SU_GameManager::IsStartingIndex(int index) {
    if (index >= 0 && index <= 8) return true;
    if (index >= 80) return true;
    return index > 8 && index % 9 == 8;
}

void SU_GameManager::DebugPrint(std::string_view text) {
    AppendDebugLine(activateDebugTexts, debugText_.get(), debugLines_, text);
}

void SU_GameManager::Expose(nlohmann::json& out) const {
    out["isInstance"] = Instance.get() == this;
    out["difficulty_"] = static_cast<int>(difficulty_);
    out["previousDifficulty_"] = static_cast<int>(previousDifficulty_);
    out["action_"] = static_cast<int>(action_);
    out["availableClues_"] = availableClues_;
    out["CanPressNextButton"] = CanPressNextButton;
    out["squareSelected_"] = squareSelected_;
    out["selectedRow_"] = selectedRow_;
    out["selectedCol_"] = selectedCol_;
    out["startIndex_"] = startIndex_;
    out["notesMode_"] = notesMode_;
    out["undoDepth"] = UndoDepth();
    out["catalogues"] = {easy_.size(), medium_.size(), hard_.size()};
}

void SU_GameManager::AfterCloseSettings() {
    if (difficulty_ != previousDifficulty_) InitGame();
}

void SU_GameManager::PerformAction(SU_GameAction action) {
    switch (action) {
        case SU_GameAction::NextLevel:
        case SU_GameAction::Restart:
            InitGame();
            break;
        default:
            break;  // OpenGame performs nothing here
    }
}

const MethodTable& SU_GameManager::Methods() const {
    static const MethodTable t =
        MethodTable{
            {"InitGame", Method(&SU_GameManager::InitGame)},
            {"SetWinColor", Method(&SU_GameManager::SetWinColor)},
            {"MarkWrongNumbers", Method(&SU_GameManager::MarkWrongNumbers)},
            {"ActivateNextButton", Method(&SU_GameManager::ActivateNextButton)},
            {"PressCorrectButton", Method(&SU_GameManager::PressCorrectButton)},
            {"PressClueButton", Method(&SU_GameManager::PressClueButton)},
            {"PressNotesButton", Method(&SU_GameManager::PressNotesButton)},
            {"PressUndoButton", Method(&SU_GameManager::PressUndoButton)},
            {"PressSettingsButton", Method(&SU_GameManager::PressSettingsButton)},
            {"PressCloseSettingsButton", Method(&SU_GameManager::PressCloseSettingsButton)},
            {"PressPlayButton", Method(&SU_GameManager::PressPlayButton)},
            {"PressNextLevelButton", Method(&SU_GameManager::PressNextLevelButton)},
            {"PressRestartButton", Method(&SU_GameManager::PressRestartButton)},
        }
            .Inherit(GameNavigationBase::Methods());
    return t;
}
