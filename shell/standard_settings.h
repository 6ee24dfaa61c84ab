// The panel shape most scenes use: the sound pair and the version text held in the fields
// `yesButton`, `noButton` and `versionText` (Hangman's panel spells them its own way), and, for
// the games with difficulties, one table of the choices that the shared code and the scene kit
// read (the buttons' labels and presses, the markers, the stored preference):
//
//   class SU_Settings final
//       : public DifficultySettings<SU_Settings, SU_GameManager, SU_GameDifficulty> {
//     public:
//       Ref<SceneNode> easyButton, mediumButton, hardButton;
//       static constexpr DifficultyTable<SU_Settings, SU_GameDifficulty, 3> kDifficulties{
//           &GameManager::PP_Sudoku_Difficulty,
//           {{{&SU_Settings::easyButton, "PressEasy", SU_GameDifficulty::Easy, u"easy_sm"}, ...}}};
//   };
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/handle.h"
#include "platform/scene_node.h"
#include "platform/widgets/text_label.h"
#include "shell/animation_functions_base.h"
#include "shell/game_manager.h"
#include "shell/manager_access.h"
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

// One difficulty choice, a row of a panel's table.
template <class Panel, class Difficulty>
struct DifficultyChoice {
    Ref<SceneNode> Panel::*button;  // the field that holds the choice's button
    std::string_view press;         // the panel's named method a press of the button calls
    Difficulty value;               // the controller's `difficulty_`, and the integer stored
    std::u16string_view label;      // the text code the button shows
};
// A panel's difficulties: the preference key (the name the application manager holds) and the
// choices, easiest first, as their buttons stand left to right.
template <class Panel, class Difficulty, std::size_t N>
struct DifficultyTable {
    std::string GameManager::*key;
    std::array<DifficultyChoice<Panel, Difficulty>, N> choices;
};

// `Panel` (the class deriving from this) has a static `kDifficulties`, a DifficultyTable;
// `Controller` has a static `Instance` and a field `difficulty_` of type `Difficulty`.
template <class Panel, class Controller, class Difficulty>
class DifficultySettings : public StandardSettings {
  public:
    // Shows the marker of the choice whose value is `difficulty` and hides the others; with
    // `mutesound` the shown marker appears silently. A value of no choice changes nothing.
    void SetDifficultyButtons(Difficulty difficulty, bool mutesound) {
        const auto& choices = Panel::kDifficulties.choices;
        auto match = std::find_if(choices.begin(), choices.end(),
                                  [&](const auto& c) { return c.value == difficulty; });
        if (match == choices.end()) return;
        if (mutesound) MuteNextSound(Marker(*match));
        for (const auto& c : choices)
            if (SceneNode* marker = Marker(c)) marker->SetActive(&c == &*match);
    }
    // A difficulty press: its marker with its sound, the controller's next difficulty and the
    // preference, saved at once.
    void PressDifficulty(Difficulty difficulty) {
        SetDifficultyButtons(difficulty, false);
        if (Controller* c = Controller::Instance.get()) c->difficulty_ = difficulty;
        StoreDifficulty(CurrentManager().*Panel::kDifficulties.key, static_cast<int>(difficulty));
    }

    // The table's presses, each a named method, over the shared panel's.
    const MethodTable& Methods() const override {
        static const MethodTable table = [this] {
            MethodTable t;
            for (const auto& c : Panel::kDifficulties.choices)
                t.Add(std::string(c.press), [value = c.value](Component& panel, const MethodArg&) {
                    static_cast<Panel&>(panel).PressDifficulty(value);
                });
            t.Inherit(SettingsBase::Methods());
            return t;
        }();
        return table;
    }

  protected:
    void RefreshDifficulty() override {
        if (Controller* c = Controller::Instance.get()) SetDifficultyButtons(c->difficulty_, true);
    }

  private:
    SceneNode* Marker(const DifficultyChoice<Panel, Difficulty>& choice) const {
        return MarkerOf((static_cast<const Panel&>(*this).*choice.button).get());
    }
};
