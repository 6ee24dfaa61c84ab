// Navigation of the Tic-Tac-Toe scene: the settings panel behind a fade, the way home and the
// outbound links. The match itself runs on its own (GUIHandler).
#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_node.h"
#include "ttt_game_action.h"

class TTT_GameManager : public Component {
    QUARTET_COMPONENT(TTT_GameManager)
  public:
    // The controller of the current Tic-Tac-Toe scene; null once that scene is gone.
    static inline Ref<TTT_GameManager> Instance;

    Ref<SceneNode> FadeInOut;
    Ref<SceneNode> FadeIn;  // its hook's sceneToGo is "Game"
    Ref<SceneNode> Settings;

    void Awake() override;

    void PressSettingsButton();
    void PressCloseSettingsButton();
    void PressHomeButton();
    void PressMoreGamesButton();
    void PressRateButton();
    void PressFacebookButton();
    void PressInstagramButton();

    void ChangeScene();
    void OpenSettings();
    void CloseSettings();
    // Performs the pending action when the fade's animation asks.
    void LoadNextScene();

    TTT_GameAction action() const { return action_; }

    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;
    void OnCloned(const CloneContext& ctx) override;

  private:
    TTT_GameAction action_ = TTT_GameAction::OpenSettings;
};
