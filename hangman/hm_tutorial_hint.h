// Shows its child "Text" (a how-to-play line) only while the Hangman tutorial runs.
#pragma once

#include "platform/component.h"

class HM_TutorialHint : public Component {
    QUARTET_COMPONENT(HM_TutorialHint)
  public:
    // Polled: the tutorial ends inside a round, and the line goes with the next frame.
    void Update() override;
};
