// One cell of the Word Search grid: the letter as the generator placed it, shown plain when the
// list's alphabet has it and without its diacritics otherwise; the pointer going down on it,
// entering it and being released drive the controller's drag; lifted while a line covers it.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/text_label.h"

class WS_WordSearchLetter : public Component {
    QUARTET_COMPONENT(WS_WordSearchLetter)
  public:
    char16_t letter_ = 0;
    Ref<ProTextLabel> textComponent_;
    int row_ = 0, col_ = 0;

    void Initialize(char16_t letter, int row, int col, const Font& font);
    void SetFont(const Font& font);
    void SetLetter(char16_t letter);
    char16_t GetLetter() const { return letter_; }
    // A letter under the line being drawn is lifted: drawn a little larger over its tile.
    void SetLifted(bool lifted);
    bool lifted() const { return lifted_; }
    static constexpr float kLiftScale = 1.18f;
    void PressLetter();
    void PointerEnter();
    void PointerRelease();

    bool OnPointerDown(const PointerEvent&) override;
    bool OnPointerEnter(const PointerEvent&) override;
    bool OnPointerUp(const PointerEvent&) override;
    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;

  private:
    bool lifted_ = false;
};
