// Base of the language flag family: one flag button per language in a settings panel. At
// creation it takes the picture "Flags/<member name>" and that name as its node's name, and
// presses go to the SettingsBase panel three levels up (panel/CanvasSettings/FlagsPanel/flag).
// The flags of the games differ only in their type:
//   class HM_LanguageFlags final : public LanguageFlagsBase { QUARTET_COMPONENT(HM_LanguageFlags)
//   };
#pragma once

#include "localisation/texts.h"
#include "platform/component.h"

class LanguageFlagsBase : public Component {
  public:
    Texts::LanguageCode language = Texts::LanguageCode::EN;

    void SetFlagSprite();
    void Select(bool mutesound);
    void Deselect();
    void PressButton();

    // Creation: the picture and name, then PressButton on the flag's own button.
    void Awake() override;
    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;
};
