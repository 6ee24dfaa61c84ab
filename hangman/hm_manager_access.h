// The application manager as the Hangman components read it: the live one, or, when the scene
// runs without the menu ever having been built, a stand-in with the default key names, English
// and no fonts, so the game still plays.
#pragma once

#include "shell/game_manager.h"

const GameManager& HM_Manager();
