// HM_GameManager: the scene's presses, which record a pending action behind a fade, and the
// end of that fade, which performs it.
#include "hangman/hm_game_manager.h"
#include "hangman/hm_manager_access.h"
#include "platform/engine.h"
#include "shell/external_links.h"

void HM_GameManager::SettingsButtonPressed() {
    action_ = HM_GameAction::OpenSettings;
    ChangeScene();
}

void HM_GameManager::CloseSettingsButtonPressed() {
    action_ = HM_GameAction::CloseSettings;
    ChangeScene();
}

void HM_GameManager::NextLevelButtonPressed() {
    action_ = HM_GameAction::NextLevel;
    ChangeScene();
}

void HM_GameManager::RestartButtonPressed() {
    action_ = HM_GameAction::Restart;
    ChangeScene();
}

void HM_GameManager::PressHomeButton() {
    if (FadeIn) FadeIn->SetActive(true);
}

void HM_GameManager::MoreGamesButtonPressed() {
    OpenManagerLink(engine(), ExternalLink::MoreGames);
}
void HM_GameManager::RateButtonPressed() {
    OpenManagerLink(engine(), ExternalLink::Rate);
}
void HM_GameManager::PressFacebookButton() {
    OpenManagerLink(engine(), ExternalLink::Facebook);
}
void HM_GameManager::PressInstagramButton() {
    OpenManagerLink(engine(), ExternalLink::Instagram);
}

void HM_GameManager::ChangeScene() {
    if (FadeInOut) FadeInOut->SetActive(true);
}

void HM_GameManager::OpenSettings() {
    if (Settings) Settings->SetActive(true);
}

void HM_GameManager::CloseSettings() {
    if (Settings) Settings->SetActive(false);
}

void HM_GameManager::LoadNextScene() {
    switch (action_) {
        case HM_GameAction::OpenSettings:
            previousLanguage_ = HM_Manager().language_;
            OpenSettings();
            break;
        case HM_GameAction::CloseSettings:
            CloseSettings();
            engine().prefs().Save();
            if (HM_Manager().language_ != previousLanguage_) InitGame();
            break;
        case HM_GameAction::NextLevel:
            InitGame();
            break;
        case HM_GameAction::Restart:
            ResetRounds();
            InitGame();
            break;
    }
}

const MethodTable& HM_GameManager::Methods() const {
    static const MethodTable table{
        {"InitGame", Method(&HM_GameManager::InitGame)},
        {"ResetRounds", Method(&HM_GameManager::ResetRounds)},
        {"PressClueButton", Method(&HM_GameManager::PressClueButton)},
        {"PlayFailAnimation", Method(&HM_GameManager::PlayFailAnimation)},
        {"PlayWinAnimation", Method(&HM_GameManager::PlayWinAnimation)},
        {"SettingsButtonPressed", Method(&HM_GameManager::SettingsButtonPressed)},
        {"CloseSettingsButtonPressed", Method(&HM_GameManager::CloseSettingsButtonPressed)},
        {"NextLevelButtonPressed", Method(&HM_GameManager::NextLevelButtonPressed)},
        {"RestartButtonPressed", Method(&HM_GameManager::RestartButtonPressed)},
        {"PressHomeButton", Method(&HM_GameManager::PressHomeButton)},
        {"MoreGamesButtonPressed", Method(&HM_GameManager::MoreGamesButtonPressed)},
        {"RateButtonPressed", Method(&HM_GameManager::RateButtonPressed)},
        {"PressFacebookButton", Method(&HM_GameManager::PressFacebookButton)},
        {"PressInstagramButton", Method(&HM_GameManager::PressInstagramButton)},
        {"ChangeScene", Method(&HM_GameManager::ChangeScene)},
        {"OpenSettings", Method(&HM_GameManager::OpenSettings)},
        {"CloseSettings", Method(&HM_GameManager::CloseSettings)},
        {"LoadNextScene", Method(&HM_GameManager::LoadNextScene)},
    };
    return table;
}
