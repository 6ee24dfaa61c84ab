// A menu button's press, always sent to the surviving application manager (never to a copy
// in the scene being entered).
#pragma once

#include <cstdint>

#include "platform/component.h"

enum class ClickEvents : int32_t {
    Hangman = 0,
    WordSearch = 1,
    Sudoku = 2,
    TicTacToe = 3,
    Settings = 4
};

class SetOnClickEvent : public Component {
    QUARTET_COMPONENT(SetOnClickEvent)
  public:
    ClickEvents Event = ClickEvents::Settings;

    void Click();
    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;
};
