// The navigation every scene controller shares, written once: a press records a pending action
// and switches the in-scene fade on; the fade's hook comes back to LoadNextScene, which opens or
// closes the settings panel or performs the game's own action; home switches the scene fade on;
// the links open the application manager's addresses. A controller states only its differences:
//
//   class SU_GameManager : public GameNavigation<SU_GameAction> {
//     public:
//       void PressSettingsButton() { Press(SU_GameAction::OpenSettings); }
//       void PressRestartButton() { PressNow(SU_GameAction::Restart); }   // no fade
//       void PressNextLevelButton() { PressGated(SU_GameAction::NextLevel, CanPressNextButton); }
//     protected:
//       void BeforeOpenSettings() override { previousDifficulty_ = difficulty_; }
//       void AfterCloseSettings() override { if (difficulty_ != previousDifficulty_) InitGame(); }
//       void PerformAction(SU_GameAction a) override { ... }
//   };
#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_node.h"
#include "shell/external_links.h"

// The half of GameNavigation that does not depend on the action type: the fades, the panel
// and the presses every scene shares. It is what a scene's animation hooks, its Escape key and
// the scene kit talk to; the scene builder gives each hook a reference to its controller.
class GameNavigationBase : public Component {
  public:
    Ref<SceneNode> InitialFadeOut;
    Ref<SceneNode> FadeInOut;  // in-scene change: its hook calls LoadNextScene
    Ref<SceneNode> FadeIn;     // scene change: its hook loads sceneToGo
    Ref<SceneNode> Settings;

    // Switches the in-scene fade on (switching an active fade on again does not restart it).
    void ChangeScene();
    void OpenSettings();
    void CloseSettings();
    // Performs the pending action; called by the fade's hook.
    virtual void LoadNextScene() = 0;

    // Home: the scene fade, whose hook's sceneToGo is "Game".
    void PressHomeButton();
    // The application manager's four links, opened the same way from every scene.
    void PressMoreGamesButton() { OpenManagerLink(engine(), ExternalLink::MoreGames); }
    void PressRateButton() { OpenManagerLink(engine(), ExternalLink::Rate); }
    void PressFacebookButton() { OpenManagerLink(engine(), ExternalLink::Facebook); }
    void PressInstagramButton() { OpenManagerLink(engine(), ExternalLink::Instagram); }

    // The operations above by name; controllers Inherit it.
    const MethodTable& Methods() const override;
};

// The pending-action half, typed by the controller's action enumeration (whose first two
// members are OpenSettings and CloseSettings in every controller).
template <class Action>
class GameNavigation : public GameNavigationBase {
  public:
    // Stays until the next press overwrites it.
    Action action_ = Action::OpenSettings;

    Action action() const { return action_; }

    void LoadNextScene() override {
        if (action_ == Action::OpenSettings) {
            BeforeOpenSettings();
            OpenSettings();
        } else if (action_ == Action::CloseSettings) {
            CloseSettings();
            AfterCloseSettings();
        } else {
            PerformAction(action_);
        }
    }

  protected:
    // A press behind the in-scene fade.
    void Press(Action action) {
        action_ = action;
        ChangeScene();
    }
    // A press performed at once, without a fade.
    void PressNow(Action action) {
        action_ = action;
        LoadNextScene();
    }
    // A press that needs the gate open; it closes the gate as it acts.
    bool PressGated(Action action, bool& gate) {
        if (!gate) return false;
        gate = false;
        Press(action);
        return true;
    }

    virtual void BeforeOpenSettings() {}
    virtual void AfterCloseSettings() {}
    // Actions other than the settings pair; values outside the enumeration do nothing.
    virtual void PerformAction(Action) {}
};
