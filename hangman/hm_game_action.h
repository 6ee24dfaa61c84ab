// Pending navigation actions of the Hangman scene: recorded by a press, performed when the fade
// ends.
#pragma once

#include <cstdint>

enum class HM_GameAction : int32_t {
    OpenSettings = 0,
    CloseSettings = 1,
    NextLevel = 2,
    Restart = 3,
};
