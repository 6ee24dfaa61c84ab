// WS_KeyboardInput: the cursor, and keys turned into the cells' pointer methods.
#include "ws_keyboard_input.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "wordsearch/ws_game_manager.h"
#include "wordsearch/ws_word_search_letter.h"

namespace {
// The grid's side, or 0 while no grid is set up.
int Side(const WS_GameManager& c) {
    return static_cast<int>(c.letters_.size());
}
}  // namespace

WS_WordSearchLetter* WS_KeyboardInput::Cell(WS_GameManager& c) const {
    if (row_ < 0 || col_ < 0 || row_ >= Side(c)) return nullptr;
    const auto& cells = c.letters_[static_cast<size_t>(row_)];
    return static_cast<size_t>(col_) < cells.size() ? cells[static_cast<size_t>(col_)].get()
                                                    : nullptr;
}

void WS_KeyboardInput::Update() {
    WS_GameManager* c = WS_GameManager::Instance.get();
    if (!c || Side(*c) == 0) return;
    // A word found on the way, or the pointer's own release, ended the selection.
    if (!c->dragging) pressing_ = false;
    if (c->InWinScene || Showing(c->Settings) || Showing(c->FadeInOut) || Showing(c->FadeIn))
        return;
    Input& input = engine().input();
    const std::vector<KeyStroke> strokes = input.StrokesThisFrame();
    for (const KeyStroke& stroke : strokes)
        if (!stroke.ctrl && !stroke.alt && !stroke.shift && Key(*c, stroke.key))
            input.Use(stroke.key);
}

bool WS_KeyboardInput::Key(WS_GameManager& c, const std::string& key) {
    int dRow = 0, dCol = 0;
    if (key == "Up")
        dRow = -1;
    else if (key == "Down")
        dRow = 1;
    else if (key == "Left")
        dCol = -1;
    else if (key == "Right")
        dCol = 1;
    else if (key != "Return" && key != "Keypad Enter" && key != "Space")
        return false;
    const int side = Side(c);
    if (row_ < 0 || row_ >= side || col_ >= side) {
        // The first key shows the cursor in the middle of the grid.
        row_ = col_ = side / 2;
        return true;
    }
    if (dRow != 0 || dCol != 0) {
        const int row = std::clamp(row_ + dRow, 0, side - 1);
        const int col = std::clamp(col_ + dCol, 0, side - 1);
        if (row == row_ && col == col_) return true;
        row_ = row, col_ = col;
        // The finger, when down, enters the new cell.
        if (pressing_)
            if (WS_WordSearchLetter* cell = Cell(c)) cell->PointerEnter();
        return true;
    }
    WS_WordSearchLetter* cell = Cell(c);
    if (!cell) return true;
    if (!pressing_) {
        cell->PressLetter();
        pressing_ = c.dragging;
    } else {
        cell->PointerRelease();
        pressing_ = false;
    }
    return true;
}

void WS_KeyboardInput::LateUpdate() {
    WS_GameManager* c = WS_GameManager::Instance.get();
    SceneNode* frame = cursor.get();
    if (!frame) return;
    WS_WordSearchLetter* cell = c && !c->InWinScene ? Cell(*c) : nullptr;
    if (c && !c->dragging) pressing_ = false;
    if (frame->activeSelf() != (cell != nullptr)) frame->SetActive(cell != nullptr);
    if (!cell) return;
    const Rect r = cell->node().ScreenRect();
    frame->SetRect(r.x, r.y, r.w, r.h);
    if (SceneNode* h = held.get(); h && h->activeSelf() != pressing_) h->SetActive(pressing_);
}

void WS_KeyboardInput::Expose(nlohmann::json& out) const {
    out["row"] = row_;
    out["col"] = col_;
    out["pressing"] = pressing_;
}
