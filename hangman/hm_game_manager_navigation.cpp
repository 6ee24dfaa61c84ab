// HM_GameManager: what the end of the in-scene fade does in Hangman: the language recorded when
// the settings open, a save and perhaps a new round when they close, the next round, a restart.
#include "hangman/hm_game_manager.h"
#include "platform/engine.h"
#include "shell/manager_access.h"

void HM_GameManager::BeforeOpenSettings() {
    previousLanguage_ = CurrentManager().language_;
}

void HM_GameManager::AfterCloseSettings() {
    engine().prefs().Save();
    if (CurrentManager().language_ != previousLanguage_) InitGame();
}

void HM_GameManager::PerformAction(HM_GameAction action) {
    switch (action) {
        case HM_GameAction::NextLevel:
            InitGame();
            break;
        case HM_GameAction::Restart:
            ResetRounds();
            InitGame();
            break;
        default:
            break;
    }
}

const MethodTable& HM_GameManager::Methods() const {
    static const MethodTable table =
        MethodTable{
            {"InitGame", Method(&HM_GameManager::InitGame)},
            {"ResetRounds", Method(&HM_GameManager::ResetRounds)},
            {"PressClueButton", Method(&HM_GameManager::PressClueButton)},
            {"PlayFailAnimation", Method(&HM_GameManager::PlayFailAnimation)},
            {"PlayWinAnimation", Method(&HM_GameManager::PlayWinAnimation)},
            {"SettingsButtonPressed", Method(&HM_GameManager::SettingsButtonPressed)},
            {"CloseSettingsButtonPressed", Method(&HM_GameManager::CloseSettingsButtonPressed)},
            {"NextLevelButtonPressed", Method(&HM_GameManager::NextLevelButtonPressed)},
            {"RestartButtonPressed", Method(&HM_GameManager::RestartButtonPressed)},
            {"MoreGamesButtonPressed", Method(&HM_GameManager::MoreGamesButtonPressed)},
            {"RateButtonPressed", Method(&HM_GameManager::RateButtonPressed)},
        }
            .Inherit(SceneController::Methods());
    return table;
}
