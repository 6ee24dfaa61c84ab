// The shared half of every scene controller's navigation.
#include "game_navigation.h"

#include "platform/engine.h"

void SceneController::ChangeScene() {
    if (FadeInOut) FadeInOut->SetActive(true);
}

void SceneController::OpenSettings() {
    if (Settings) Settings->SetActive(true);
}

void SceneController::CloseSettings() {
    if (Settings) Settings->SetActive(false);
}

void SceneController::PressHomeButton() {
    if (FadeIn) FadeIn->SetActive(true);
}

const MethodTable& SceneController::Methods() const {
    static const MethodTable table{
        {"ChangeScene", Method(&SceneController::ChangeScene)},
        {"OpenSettings", Method(&SceneController::OpenSettings)},
        {"CloseSettings", Method(&SceneController::CloseSettings)},
        {"LoadNextScene", Method(&SceneController::LoadNextScene)},
        {"PressHomeButton", Method(&SceneController::PressHomeButton)},
        {"PressMoreGamesButton", Method(&SceneController::PressMoreGamesButton)},
        {"PressRateButton", Method(&SceneController::PressRateButton)},
        {"PressFacebookButton", Method(&SceneController::PressFacebookButton)},
        {"PressInstagramButton", Method(&SceneController::PressInstagramButton)},
    };
    return table;
}
