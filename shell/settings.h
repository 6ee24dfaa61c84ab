// The main menu's settings panel: the sound pair and the version text over the shared panel.
#pragma once

#include "platform/handle.h"
#include "platform/scene_node.h"
#include "settings_base.h"

class Settings final : public SettingsBase {
    QUARTET_COMPONENT(Settings)
  public:
    Ref<SceneNode> yesButton;
    Ref<SceneNode> noButton;
    Ref<TextLabel> versionText;

    void OnCloned(const CloneContext& ctx) override;

  protected:
    SceneNode* SoundOnButton() const override { return yesButton.get(); }
    SceneNode* SoundOffButton() const override { return noButton.get(); }
    TextLabel* VersionText() const override { return versionText.get(); }
};
