// Names of the menu's pending actions, for the driver's dump.
#include "game_action.h"

const char* GameActionName(GameAction action) {
    switch (action) {
        case GameAction::OpenSettings:
            return "OpenSettings";
        case GameAction::CloseSettings:
            return "CloseSettings";
        case GameAction::OpenHangman:
            return "OpenHangman";
        case GameAction::OpenWordSearch:
            return "OpenWordSearch";
        case GameAction::OpenSudoku:
            return "OpenSudoku";
        case GameAction::OpenTicTacToe:
            return "OpenTicTacToe";
    }
    return "";
}
