// Base of the settings panel family: language flags, the sound pair, the version text and
// (in some games) difficulty buttons, each choice showing its "Selector" marker when in force.
//
// The panel object has a child "CanvasSettings" with a child "FlagsPanel" whose children are
// the flag buttons (a LanguageFlagsBase each); every button has a child "Selector" carrying an
// AnimationFunctionsBase hook whose animation raises PlaySound when the marker shows.
//
// A game's panel states only its differences:
//   class HM_Settings : public SettingsBase {
//       QUARTET_COMPONENT(HM_Settings)
//   public:
//       Ref<SceneNode> YesButton, NoButton;
//       Ref<TextLabel> versionText;
//   protected:
//       SceneNode* SoundOnButton() const override { return YesButton.get(); }
//       SceneNode* SoundOffButton() const override { return NoButton.get(); }
//       TextLabel* VersionText() const override { return versionText.get(); }
//       bool MutesBothSoundMarkers() const override { return true; }
//   };
// Difficulty panels (DifficultySettings, standard_settings.h) list their choices in one table
// and override RefreshDifficulty (step 1 of Initialize); AfterLanguagePress covers the Sudoku
// panel's relabelling.
//
// Every change made in a panel (sound, language, difficulty) is saved at once, so a program
// that is killed or crashes right after it still has it on the next start.
#pragma once

#include <string>

#include "localisation/texts.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/text_label.h"

class SceneNode;

class SettingsBase : public Component {
  public:
    // Refreshes every marker and the version text; runs each time the panel becomes active.
    void Initialize();
    void SetSoundButtons(bool volume, bool mutesound);
    void PressVolumeOn();
    void PressVolumeOff();
    void PressLanguageButton(Texts::LanguageCode language);

    void OnEnable() override { Initialize(); }
    // PressVolumeOn, PressVolumeOff, PressLanguageButton (int argument); members Inherit it.
    const MethodTable& Methods() const override;

  protected:
    virtual SceneNode* SoundOnButton() const = 0;
    virtual SceneNode* SoundOffButton() const = 0;
    virtual TextLabel* VersionText() const = 0;

    // Differences between the panels of the family.
    virtual bool MutesBothSoundMarkers() const { return false; }
    virtual void RefreshDifficulty() {}
    virtual void AfterLanguagePress() {}

    // Writes a difficulty under its preference key (the manager's name) and saves the store.
    void StoreDifficulty(const std::string& key, int value);
    // A choice's marker: the button's child "Selector"; null without either.
    static SceneNode* MarkerOf(SceneNode* button);

  private:
    void RefreshFlags(bool mutesound);
    void PressVolume(bool on);
};
