// The Hangman member of the animation hook family: LoadNextScene goes to HM_GameManager, and the
// Hangman scene adds a scene change by name and the two closing-animation hooks.
#pragma once

#include <string>

#include "shell/animation_functions_base.h"

class HM_AnimationFunctions final : public AnimationFunctionsBase {
    QUARTET_COMPONENT(HM_AnimationFunctions)
  public:
    void GoToSceneWithName(std::string sceneName);
    void PlayFailAnimation();
    void PlayWinAnimation();

    const MethodTable& Methods() const override;

  protected:
    GameNavigationBase* InstanceController() const override;
};
