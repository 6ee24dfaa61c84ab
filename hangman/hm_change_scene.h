// A button hook of the Hangman scene that goes back to the menu at once, without a fade.
#pragma once

#include "platform/component.h"

class HM_ChangeScene : public Component {
    QUARTET_COMPONENT(HM_ChangeScene)
  public:
    void GoToMenu();
    const MethodTable& Methods() const override;
};
