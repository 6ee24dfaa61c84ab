// One slot of the Hangman word: the character it holds, drawn over an underline picture, shown
// once found (or from the start for punctuation and blanks), and in red at a lost round.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/resource_store.h"
#include "platform/widgets/text_label.h"

class HM_Letter : public Component {
    QUARTET_COMPONENT(HM_Letter)
  public:
    std::u16string letter_;  // one unit, set by the controller

    // Slot creation: the own label, an underline picture for the child "Line", the font.
    void Awake() override;

    Sprite GetRandomLine() const;
    void SetFont();
    // Shows the character; at a lost round (wordFailed) in red and still unresolved.
    void ShowLetter(bool wordFailed);
    void HideLetter();

    bool resolved() const { return resolved_; }
    TextLabel* text() const { return text_.get(); }

    void Expose(nlohmann::json& out) const override;

  private:
    Ref<TextLabel> text_;
    bool resolved_ = false;
};
