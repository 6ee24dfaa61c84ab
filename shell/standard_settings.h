// The panel shape most scenes use: the sound pair and the version text held in the fields
// `yesButton`, `noButton` and `versionText` (Hangman's panel spells them its own way), and, for
// the games with difficulties, the difficulty buttons of a controller:
//
//   class SU_Settings final : public DifficultySettings<SU_GameManager, SU_GameDifficulty> {
//       Ref<SceneNode> easyButton, mediumButton, hardButton;
//       std::vector<DifficultyButton> DifficultyButtons() const override { ... }
//       std::string DifficultyKey() const override { ... }   // the preference key
//   };
#pragma once

#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/scene_node.h"
#include "platform/widgets/text_label.h"
#include "shell/settings_base.h"

class StandardSettings : public SettingsBase {
  public:
    Ref<SceneNode> yesButton;
    Ref<SceneNode> noButton;
    Ref<TextLabel> versionText;

  protected:
    SceneNode* SoundOnButton() const override { return yesButton.get(); }
    SceneNode* SoundOffButton() const override { return noButton.get(); }
    TextLabel* VersionText() const override { return versionText.get(); }
};

// `Controller` has a static `Instance` and a field `difficulty_` of type `Difficulty`.
template <class Controller, class Difficulty>
class DifficultySettings : public StandardSettings {
  public:
    // Shows the marker of the matching button and hides the others; a value of no button
    // changes nothing.
    void SetDifficultyButtons(Difficulty difficulty, bool mutesound) {
        ShowDifficultyMarker(static_cast<int>(difficulty), mutesound, DifficultyButtons());
    }
    // The panel's difficulty buttons, easiest first: the fields that hold them, and each one's
    // text code and press (what the scene builder makes them from).
    virtual std::vector<Ref<SceneNode>*> DifficultyButtonFields() = 0;
    struct DifficultyChoice {
        std::u16string code;
        std::string method;
    };
    virtual std::vector<DifficultyChoice> DifficultyChoices() const = 0;

  protected:
    virtual std::vector<DifficultyButton> DifficultyButtons() const = 0;
    virtual std::string DifficultyKey() const = 0;

    void RefreshDifficulty() override {
        if (Controller* c = Controller::Instance.get()) SetDifficultyButtons(c->difficulty_, true);
    }
    // A difficulty press: its marker with its sound, the controller's next difficulty and the
    // preference, saved at once.
    void PressDifficulty(Difficulty difficulty) {
        SetDifficultyButtons(difficulty, false);
        if (Controller* c = Controller::Instance.get()) c->difficulty_ = difficulty;
        StoreDifficulty(DifficultyKey(), static_cast<int>(difficulty));
    }
};
