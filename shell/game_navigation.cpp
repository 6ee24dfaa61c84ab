// The shared half of every scene controller's navigation.
#include "game_navigation.h"

#include "platform/engine.h"

void GameNavigationBase::ChangeScene() {
    if (FadeInOut) FadeInOut->SetActive(true);
}

void GameNavigationBase::OpenSettings() {
    if (Settings) Settings->SetActive(true);
}

void GameNavigationBase::CloseSettings() {
    if (Settings) Settings->SetActive(false);
}

void GameNavigationBase::PressHomeButton() {
    if (FadeIn) FadeIn->SetActive(true);
}

const MethodTable& GameNavigationBase::Methods() const {
    static const MethodTable table{
        {"ChangeScene", Method(&GameNavigationBase::ChangeScene)},
        {"OpenSettings", Method(&GameNavigationBase::OpenSettings)},
        {"CloseSettings", Method(&GameNavigationBase::CloseSettings)},
        {"LoadNextScene", Method(&GameNavigationBase::LoadNextScene)},
        {"PressHomeButton", Method(&GameNavigationBase::PressHomeButton)},
        {"PressMoreGamesButton", Method(&GameNavigationBase::PressMoreGamesButton)},
        {"PressRateButton", Method(&GameNavigationBase::PressRateButton)},
        {"PressFacebookButton", Method(&GameNavigationBase::PressFacebookButton)},
        {"PressInstagramButton", Method(&GameNavigationBase::PressInstagramButton)},
    };
    return table;
}
