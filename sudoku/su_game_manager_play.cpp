// SU_GameManager: selection and keypad, the completion check, the win sweep, the lose display
// and its correct press, clues and the two labels.
#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/unicode.h"
#include "shell/manager_access.h"
#include "sudoku/su_casilla.h"
#include "sudoku/su_game_manager.h"

template <class F>
void SU_GameManager::ForEachCell(F&& f) const {
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            if (SU_Casilla* c = sudoku_[static_cast<size_t>(row)][static_cast<size_t>(col)].get())
                f(*c, row, col);
}

void SU_GameManager::SelectSquare(int row, int col) {
    PlayEffect(tapClip);
    if (deseleccionar && squareSelected_ && selectedRow_ == row && selectedCol_ == col) {
        ForEachCell([](SU_Casilla& c, int, int) {
            c.ShowSelector(false);
            c.SetBaseColor();
        });
        squareSelected_ = false;
        return;
    }
    Highlight(row, col);
}

void SU_GameManager::Highlight(int row, int col) {
    ForEachCell([&](SU_Casilla& c, int r, int k) {
        if (r == row && k == col) {
            c.ShowSelector(true);
            c.SetBaseColor();
        } else if (r == row || k == col) {
            c.ShowSelector(false);
            c.SetColor(selectedRowColColor);
        } else {
            c.ShowSelector(false);
            c.SetBaseColor();
        }
    });
    squareSelected_ = true;
    selectedRow_ = row;
    selectedCol_ = col;
}

void SU_GameManager::DeselectSquare() {
    ForEachCell([](SU_Casilla& c, int, int) {
        c.ShowSelector(false);
        c.SetBaseColor();
    });
    squareSelected_ = false;
}

void SU_GameManager::PressKey(SU_KeyValue value) {
    if (!squareSelected_) return;
    int digit = static_cast<int>(value);
    if (notesMode_ && digit != 0) {
        PressNoteKey(value);
        return;
    }
    PlayEffect(digit == 0 ? borrarClip : tapClip);
    int index = selectedRow_ * 9 + selectedCol_;
    if (SU_Casilla* cell = GetCasilla(index)) {
        std::vector<SU_CellBefore> step;
        if (cell->number_ != digit || (digit == 0 && cell->notes_ != 0))
            step.push_back({index, cell->number_, cell->notes_});
        // Delete on an empty cell wipes its notes; a digit keeps them under it.
        if (digit == 0 && cell->number_ == 0) cell->SetNotes(0);
        cell->SetNumber(digit);
        if (digit != 0) ClearPeerNotes(selectedRow_, selectedCol_, digit, &step);
        Remember(std::move(step));
        cell->GrowEffect();
    }
    CheckFinishSudoku();
}

bool SU_GameManager::IsSudokuFilled() const {
    bool filled = true;
    ForEachCell([&](SU_Casilla& c, int, int) { filled = filled && c.IsFilled(); });
    return filled;
}

bool SU_GameManager::IsSudokuSolved() const {
    bool solved = true;
    ForEachCell([&](SU_Casilla& c, int, int) { solved = solved && c.IsCorrect(); });
    return solved;
}

void SU_GameManager::CheckFinishSudoku() {
    if (!sudoku_[0][0] || !IsSudokuFilled()) return;  // an empty board is no finished one
    if (IsSudokuSolved())
        Win();
    else
        Lose();
}

void SU_GameManager::Win() {
    DeselectSquare();
    SetWinColor();
    if (winScene) winScene->SetActive(true);
}

void SU_GameManager::SetWinColor() {
    // One anti-diagonal: from the start cell down and to the left to column 0 or row 8.
    int index = startIndex_;
    while (true) {
        if (SU_Casilla* c = GetCasilla(index)) c->SetColor(WinColor);
        if (GetColFromIndex(index) == 0 || GetRowFromIndex(index) == 8) break;
        index += 8;
    }
    int next = startIndex_ < 8 ? startIndex_ + 1 : startIndex_ + 9;
    if (next <= 80) {
        startIndex_ = next;
        engine().delayed().After(*this, "SetWinColor", transitionTime);
    } else {
        startIndex_ = 0;
    }
}

void SU_GameManager::Lose() {
    DeselectSquare();
    if (loseScene) loseScene->SetActive(true);
}

void SU_GameManager::MarkWrongNumbers() {
    ForEachCell([&](SU_Casilla& c, int, int) {
        if (c.IsCorrect()) return;
        c.SetColor(LoseColor);
        c.MarkWrongCell(true);
    });
}

void SU_GameManager::PressCorrectButton() {
    if (!CanPressNextButton) return;
    CanPressNextButton = false;
    RemoveWrongNumbers();
    HideLoseScene();
}

void SU_GameManager::RemoveWrongNumbers() {
    ForEachCell([](SU_Casilla& c, int, int) {
        if (c.IsCorrect()) return;
        c.SetNumber(0);
        c.SetBaseColor();
        c.Explode();
    });
}

void SU_GameManager::HideLoseScene() {
    if (loseScene) loseScene->SetActive(false);
    if (loseAnimator) loseAnimator->Rebind();
}

void SU_GameManager::PressClueButton() {
    if (availableClues_ <= 0) {
        PlayEffect(noClueSound_);
        return;
    }
    UseClue();
}

void SU_GameManager::UseClue() {
    std::vector<SU_RowCol> empty;
    ForEachCell([&](SU_Casilla& c, int row, int col) {
        if (c.GetNumber() == 0) empty.emplace_back(row, col);
    });
    // A full board (the lose display is up) has no cell to give: the clue does nothing.
    if (empty.empty()) return;
    // Never the last empty cell while two or more are empty.
    int position = engine().random().Range(0, static_cast<int>(empty.size()) - 1);
    const SU_RowCol& pick = empty[static_cast<size_t>(position)];
    SelectSquare(pick.row_, pick.col_);
    int index = pick.row_ * 9 + pick.col_;
    if (SU_Casilla* cell = GetCasilla(index)) {
        // A clue is spent: it is never undone, and no earlier step may change its cell again.
        ForgetCell(index);
        cell->SetNotes(0);
        cell->SetNumber(cell->correctNumber_);
        ClearPeerNotes(pick.row_, pick.col_, cell->correctNumber_, nullptr);
        cell->GrowEffect();
        cell->ClueExplode();
    }
    PlayEffect(clueClip);
    --availableClues_;
    SetClueButton();
    CheckFinishSudoku();
}

void SU_GameManager::SetClueButton() {
    if (parts_.clueCountLabel) parts_.clueCountLabel->SetText(Unicode::Number(availableClues_));
}

void SU_GameManager::SetDifficultylabel() {
    if (!parts_.difficultyLabel) return;
    const GameManager& gm = CurrentManager();
    const Texts::Texts& table = gm.Table();
    std::u16string text = table.GetText(gm.language_, u"difficulty_sm") + u": ";
    switch (difficulty_) {
        case SU_GameDifficulty::Easy:
            text += table.GetText(gm.language_, u"easy_sm");
            break;
        case SU_GameDifficulty::Medium:
            text += table.GetText(gm.language_, u"medium_sm");
            break;
        case SU_GameDifficulty::Hard:
            text += table.GetText(gm.language_, u"hard_sm");
            break;
    }
    parts_.difficultyLabel->font = gm.GetFont();
    parts_.difficultyLabel->SetText(std::move(text));
}
