// Two small hooks of the Hangman scene: a button's way straight back to the menu, and the
// how-to-play line shown only while the tutorial runs.
#pragma once

#include "platform/component.h"

// Goes back to the menu at once, without a fade.
class HM_ChangeScene : public Component {
    QUARTET_COMPONENT(HM_ChangeScene)
  public:
    void GoToMenu();
    const MethodTable& Methods() const override;
};

// Shows its child "Text" (a how-to-play line) only while the Hangman tutorial runs.
class HM_TutorialHint : public Component {
    QUARTET_COMPONENT(HM_TutorialHint)
  public:
    // Polled: the tutorial ends inside a round, and the line goes with the next frame.
    void Update() override;
};
