// Pending actions of the main menu: recorded by a press, performed when the fade ends.
#pragma once

#include <cstdint>

enum class GameAction : int32_t {
    OpenSettings = 0,
    CloseSettings = 1,
    OpenHangman = 2,
    OpenWordSearch = 3,
    OpenSudoku = 4,
    OpenTicTacToe = 5,
};

const char* GameActionName(GameAction action);
