// Keyboard play for desktop players: arrows move the selection over the open cells (from the
// centre when none is selected), 1-9 and the keypad digits enter, Backspace, Delete and 0 empty
// the cell, Shift with a digit notes it, N switches notes on and off, U and Ctrl+Z undo. The
// keys it acts on are marked used, so the keyboard focus leaves them alone (Return presses the
// shown display's button as the focus's default node). Nothing reaches the board behind the
// settings panel, a fade or a result display.
#pragma once

#include <string>

#include "platform/component.h"

class SU_GameManager;

class SU_KeyboardInput : public Component {
    QUARTET_COMPONENT(SU_KeyboardInput)
  public:
    void Update() override;
    // One key by its name, as the backends report it ("Left", "Keypad 7", "Backspace"), with
    // its modifiers written before it ("Shift+4", "Ctrl+Z").
    bool Key(const std::string& written);

  private:
    void Move(SU_GameManager& c, int dRow, int dCol);
};
