// The Tic-Tac-Toe settings panel: language flags, the sound pair and the version text.
#pragma once

#include "platform/handle.h"
#include "platform/scene_node.h"
#include "shell/settings_base.h"

class TTT_Settings final : public SettingsBase {
    QUARTET_COMPONENT(TTT_Settings)
  public:
    Ref<SceneNode> yesButton;
    Ref<SceneNode> noButton;
    Ref<TextLabel> versionText;

    void OnCloned(const CloneContext& ctx) override {
        ctx.Remap(yesButton);
        ctx.Remap(noButton);
        ctx.Remap(versionText);
    }

  protected:
    SceneNode* SoundOnButton() const override { return yesButton.get(); }
    SceneNode* SoundOffButton() const override { return noButton.get(); }
    TextLabel* VersionText() const override { return versionText.get(); }
};
