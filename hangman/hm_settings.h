// The Hangman settings panel: flags, the sound pair and the version text of the shared panel.
// It differs from the menu's in muting both sound markers when it opens.
#pragma once

#include "platform/handle.h"
#include "platform/scene_node.h"
#include "platform/widgets/text_label.h"
#include "shell/settings_base.h"

class HM_Settings final : public SettingsBase {
    QUARTET_COMPONENT(HM_Settings)
  public:
    Ref<SceneNode> YesButton;
    Ref<SceneNode> NoButton;
    Ref<TextLabel> versionText;

  protected:
    SceneNode* SoundOnButton() const override { return YesButton.get(); }
    SceneNode* SoundOffButton() const override { return NoButton.get(); }
    TextLabel* VersionText() const override { return versionText.get(); }
    bool MutesBothSoundMarkers() const override { return true; }
};
