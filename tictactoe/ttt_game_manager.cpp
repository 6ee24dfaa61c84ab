// Tic-Tac-Toe navigation: only the two settings presses and the Escape key are its own; the
// match restarts by itself, so no other action waits on a fade here.
#include "ttt_game_manager.h"

#include <nlohmann/json.hpp>

#include "shell/escape_key.h"

void TTT_GameManager::Update() {
    switch (EscapeThisFrame(engine(), *this, /*hasHome=*/true)) {
        case EscapeMeaning::CloseSettings:
            PressCloseSettingsButton();
            break;
        case EscapeMeaning::GoHome:
            PressHomeButton();
            break;
        case EscapeMeaning::Nothing:
            break;
    }
}

const MethodTable& TTT_GameManager::Methods() const {
    static const MethodTable t =
        MethodTable{
            {"PressSettingsButton", Method(&TTT_GameManager::PressSettingsButton)},
            {"PressCloseSettingsButton", Method(&TTT_GameManager::PressCloseSettingsButton)},
        }
            .Inherit(GameNavigationBase::Methods());
    return t;
}

void TTT_GameManager::Expose(nlohmann::json& out) const {
    out["action_"] = static_cast<int>(action_);
}
