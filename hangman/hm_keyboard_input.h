// Keyboard play: a letter typed on a physical keyboard presses the on-screen key that would
// reveal it, while that key is still fresh and a round is being played. Escape closes an open
// settings panel, otherwise goes home. (Return presses a result card's button through the
// engine's keyboard focus: the cards' buttons are its default nodes.)
#pragma once

#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"

class Button;
class HM_LetterButton;

class HM_KeyboardInput : public Component {
    QUARTET_COMPONENT(HM_KeyboardInput)
  public:
    void Update() override;
    // Presses the key for one typed character; false when no fresh key stands for it.
    bool Type(std::u16string_view character);

  private:
    HM_LetterButton* FreshKey(const std::u16string& letter) const;
    void HandleKeys();
};
