// SU_GameManager: pencil marks (the notes switch, a note typed into the selected cell, the notes
// an entry makes stale) and undo (one player's step a press, back to the start of the game).
#include "platform/engine.h"
#include "shell/manager_access.h"
#include "sudoku/su_casilla.h"
#include "sudoku/su_game_manager.h"

bool SU_GameManager::ResultShowing() const {
    return (winScene && winScene->activeSelf()) || (loseScene && loseScene->activeSelf());
}

template <class F>
void SU_GameManager::ForEachPeer(int row, int col, F&& f) const {
    for (int i = 0; i < 81; ++i) {
        int r = i / 9, k = i % 9;
        bool peer = r == row || k == col || (r / 3 == row / 3 && k / 3 == col / 3);
        if (peer && !(r == row && k == col))
            if (SU_Casilla* c = GetCasilla(i)) f(*c, i);
    }
}

void SU_GameManager::ClearPeerNotes(int row, int col, int digit, std::vector<SU_CellBefore>* step) {
    ForEachPeer(row, col, [&](SU_Casilla& c, int index) {
        if (!c.HasNote(digit)) return;
        if (step) step->push_back({index, c.number_, c.notes_});
        c.SetNotes(c.notes_ & static_cast<uint16_t>(~SU_Casilla::NoteBit(digit)));
    });
}

void SU_GameManager::Remember(std::vector<SU_CellBefore> step) {
    if (!step.empty()) history_.push_back(std::move(step));
}

void SU_GameManager::ForgetCell(int index) {
    for (auto& step : history_)
        std::erase_if(step, [index](const SU_CellBefore& b) { return b.index == index; });
    std::erase_if(history_, [](const std::vector<SU_CellBefore>& step) { return step.empty(); });
}

void SU_GameManager::PressNotesButton() {
    notesMode_ = !notesMode_;
    PlayEffect(parts_.notesClip);
}

void SU_GameManager::PressNoteKey(SU_KeyValue value) {
    int digit = static_cast<int>(value);
    if (!squareSelected_ || digit < 1 || digit > 9) return;
    int index = selectedRow_ * 9 + selectedCol_;
    SU_Casilla* cell = GetCasilla(index);
    // Notes belong to empty cells: under a digit they would not be seen.
    if (!cell || cell->locked() || cell->IsFilled()) return;
    PlayEffect(tapClip);
    history_.push_back({{index, cell->number_, cell->notes_}});
    cell->SetNotes(cell->notes_ ^ SU_Casilla::NoteBit(digit));
}

void SU_GameManager::PressUndoButton() {
    if (ResultShowing() || history_.empty()) return;
    std::vector<SU_CellBefore> step = std::move(history_.back());
    history_.pop_back();
    PlayEffect(parts_.undoClip);
    // Back to front, so a cell noted twice in one step ends as it was first.
    for (auto it = step.rbegin(); it != step.rend(); ++it) {
        SU_Casilla* cell = GetCasilla(it->index);
        if (!cell) continue;
        cell->SetNotes(it->notes);
        if (cell->number_ != it->number) cell->SetNumber(it->number);
    }
    // The selection stays where the player left it (a press on the selected cell would clear
    // it); the cell the step was about grows, so the player sees what came back.
    if (SU_Casilla* cell = GetCasilla(step.front().index)) cell->GrowEffect();
    CheckFinishSudoku();
}

void SU_GameManager::CloseResults() {
    if (loseScene && loseScene->activeSelf()) HideLoseScene();
    CanPressNextButton = false;
    engine().delayed().CancelAll(*this, "SetWinColor");
    startIndex_ = 0;
    history_.clear();
}
