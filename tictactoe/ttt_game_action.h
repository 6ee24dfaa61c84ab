// Pending navigation actions of the Tic-Tac-Toe scene: recorded by a press, performed when the
// fade ends.
#pragma once

#include <cstdint>

enum class TTT_GameAction : int32_t {
    OpenSettings = 0,
    CloseSettings = 1,
    OpenGame = 2,
    NextLevel = 3,
    Restart = 4,
};
