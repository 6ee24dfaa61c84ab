// SU_KeyboardInput: keys to the same operations a tap makes.
#include "su_keyboard_input.h"

#include <cstdlib>

#include "platform/engine.h"
#include "platform/input.h"
#include "sudoku/su_casilla.h"
#include "sudoku/su_game_manager.h"

namespace {
// The digit a key enters: 1-9 for digits, 0 for the emptying keys, -1 for anything else.
int DigitOf(const std::string& name) {
    if (name == "Backspace" || name == "Delete" || name == "0" || name == "Keypad 0") return 0;
    std::string d = name.rfind("Keypad ", 0) == 0 ? name.substr(7) : name;
    if (d.size() == 1 && d[0] >= '1' && d[0] <= '9') return d[0] - '0';
    return -1;
}

bool Open(const SU_GameManager& c, int row, int col) {
    SU_Casilla* cell = c.GetCasilla(row * 9 + col);
    return cell && !cell->locked();
}
}  // namespace

void SU_KeyboardInput::Update() {
    Input& input = engine().input();
    const std::vector<KeyStroke> strokes = input.StrokesThisFrame();
    for (const KeyStroke& stroke : strokes)
        if (Key(stroke.Written())) input.Use(stroke.key);
}

bool SU_KeyboardInput::Key(const std::string& written) {
    const KeyStroke stroke = KeyStroke::Parse(written);
    const std::string& name = stroke.key;
    SU_GameManager* c = SU_GameManager::Instance.get();
    if (!c || !c->GetCasilla(0)) return false;
    if (Showing(c->Settings) || Showing(c->FadeInOut) || Showing(c->FadeIn)) return false;
    if (Showing(c->winScene) || Showing(c->loseScene)) return false;
    if ((stroke.ctrl && name == "Z") || (!stroke.ctrl && name == "U")) {
        c->PressUndoButton();
        return true;
    }
    if (stroke.ctrl || stroke.alt) return false;  // the window's own shortcuts
    if (name == "N") {
        c->PressNotesButton();
        return true;
    }
    if (int digit = DigitOf(name); stroke.shift && digit > 0) {
        c->PressNoteKey(static_cast<SU_KeyValue>(digit));
        return true;
    }
    if (name == "Up")
        Move(*c, -1, 0);
    else if (name == "Down")
        Move(*c, 1, 0);
    else if (name == "Left")
        Move(*c, 0, -1);
    else if (name == "Right")
        Move(*c, 0, 1);
    else if (int digit = DigitOf(name); digit >= 0)
        c->PressKey(static_cast<SU_KeyValue>(digit));
    else
        return false;
    return true;
}

void SU_KeyboardInput::Move(SU_GameManager& c, int dRow, int dCol) {
    if (!c.squareSelected_) {
        // The open cell nearest the centre, the first in reading order among equals.
        int best = -1, bestDistance = 99;
        for (int i = 0; i < 81; ++i) {
            int row = i / 9, col = i % 9;
            int distance = std::abs(row - 4) + std::abs(col - 4);
            if (Open(c, row, col) && distance < bestDistance) best = i, bestDistance = distance;
        }
        if (best >= 0) c.SelectSquare(best / 9, best % 9);
        return;
    }
    // The next open cell that way; givens are stepped over, the edge stops.
    for (int row = c.selectedRow_ + dRow, col = c.selectedCol_ + dCol;
         row >= 0 && row < 9 && col >= 0 && col < 9; row += dRow, col += dCol)
        if (Open(c, row, col)) {
            c.SelectSquare(row, col);
            return;
        }
}
