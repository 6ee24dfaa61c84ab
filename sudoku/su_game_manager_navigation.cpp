// SU_GameManager: what the end of the in-scene fade does in Sudoku (a new puzzle after a
// difficulty change, on next level and on restart) and the controller's named methods.
#include "sudoku/su_game_manager.h"

void SU_GameManager::AfterCloseSettings() {
    if (difficulty_ != previousDifficulty_) InitGame();
}

void SU_GameManager::PerformAction(SU_GameAction action) {
    switch (action) {
        case SU_GameAction::NextLevel:
        case SU_GameAction::Restart:
            InitGame();
            break;
        default:
            break;  // OpenGame performs nothing here
    }
}

const MethodTable& SU_GameManager::Methods() const {
    static const MethodTable t =
        MethodTable{
            {"InitGame", Method(&SU_GameManager::InitGame)},
            {"SetWinColor", Method(&SU_GameManager::SetWinColor)},
            {"MarkWrongNumbers", Method(&SU_GameManager::MarkWrongNumbers)},
            {"ActivateNextButton", Method(&SU_GameManager::ActivateNextButton)},
            {"PressCorrectButton", Method(&SU_GameManager::PressCorrectButton)},
            {"PressClueButton", Method(&SU_GameManager::PressClueButton)},
            {"PressNotesButton", Method(&SU_GameManager::PressNotesButton)},
            {"PressUndoButton", Method(&SU_GameManager::PressUndoButton)},
            {"PressSettingsButton", Method(&SU_GameManager::PressSettingsButton)},
            {"PressCloseSettingsButton", Method(&SU_GameManager::PressCloseSettingsButton)},
            {"PressPlayButton", Method(&SU_GameManager::PressPlayButton)},
            {"PressNextLevelButton", Method(&SU_GameManager::PressNextLevelButton)},
            {"PressRestartButton", Method(&SU_GameManager::PressRestartButton)},
        }
            .Inherit(SceneController::Methods());
    return t;
}
