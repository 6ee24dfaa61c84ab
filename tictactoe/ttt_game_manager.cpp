// Tic-Tac-Toe navigation: presses record the pending action and start the fade; the fade's
// hook comes back to LoadNextScene.
#include "ttt_game_manager.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "shell/external_links.h"

void TTT_GameManager::Awake() {
    Instance.Reset(this);
}

void TTT_GameManager::PressSettingsButton() {
    action_ = TTT_GameAction::OpenSettings;
    ChangeScene();
}

void TTT_GameManager::PressCloseSettingsButton() {
    action_ = TTT_GameAction::CloseSettings;
    ChangeScene();
}

void TTT_GameManager::PressHomeButton() {
    if (FadeIn) FadeIn->SetActive(true);
}

void TTT_GameManager::PressMoreGamesButton() {
    OpenManagerLink(engine(), ExternalLink::MoreGames);
}
void TTT_GameManager::PressRateButton() {
    OpenManagerLink(engine(), ExternalLink::Rate);
}
void TTT_GameManager::PressFacebookButton() {
    OpenManagerLink(engine(), ExternalLink::Facebook);
}
void TTT_GameManager::PressInstagramButton() {
    OpenManagerLink(engine(), ExternalLink::Instagram);
}

void TTT_GameManager::ChangeScene() {
    if (FadeInOut) FadeInOut->SetActive(true);
}

void TTT_GameManager::OpenSettings() {
    if (Settings) Settings->SetActive(true);
}

void TTT_GameManager::CloseSettings() {
    if (Settings) Settings->SetActive(false);
}

void TTT_GameManager::LoadNextScene() {
    switch (action_) {
        case TTT_GameAction::OpenSettings:
            OpenSettings();
            break;
        case TTT_GameAction::CloseSettings:
            CloseSettings();
            break;
        default:
            break;  // the match restarts by itself; nothing else waits on a fade here
    }
}

const MethodTable& TTT_GameManager::Methods() const {
    static const MethodTable t{
        {"PressSettingsButton", Method(&TTT_GameManager::PressSettingsButton)},
        {"PressCloseSettingsButton", Method(&TTT_GameManager::PressCloseSettingsButton)},
        {"PressHomeButton", Method(&TTT_GameManager::PressHomeButton)},
        {"PressMoreGamesButton", Method(&TTT_GameManager::PressMoreGamesButton)},
        {"PressRateButton", Method(&TTT_GameManager::PressRateButton)},
        {"PressFacebookButton", Method(&TTT_GameManager::PressFacebookButton)},
        {"PressInstagramButton", Method(&TTT_GameManager::PressInstagramButton)},
        {"ChangeScene", Method(&TTT_GameManager::ChangeScene)},
        {"OpenSettings", Method(&TTT_GameManager::OpenSettings)},
        {"CloseSettings", Method(&TTT_GameManager::CloseSettings)},
        {"LoadNextScene", Method(&TTT_GameManager::LoadNextScene)},
    };
    return t;
}

void TTT_GameManager::Expose(nlohmann::json& out) const {
    out["action_"] = static_cast<int>(action_);
}

void TTT_GameManager::OnCloned(const CloneContext& ctx) {
    ctx.Remap(FadeInOut);
    ctx.Remap(FadeIn);
    ctx.Remap(Settings);
}
