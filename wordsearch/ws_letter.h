// A simpler grid cell a scene may use instead: a plain label and a highlight image that a press
// switches on before it starts the drag. The board the controller builds does not use it.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_label.h"

class WS_Letter : public Component {
    QUARTET_COMPONENT(WS_Letter)
  public:
    char16_t letter_ = 0;
    Ref<TextLabel> textComponent_;
    Ref<Picture> imageComponent_;
    int row_ = 0, col_ = 0;

    void Initialize(char16_t letter, int row, int col);
    void SetLetter(char16_t letter);
    char16_t GetLetter() const { return letter_; }
    void PressLetter();

    const MethodTable& Methods() const override;
};
