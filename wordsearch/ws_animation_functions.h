// The Word Search member of the animation hook family: LoadNextScene goes to WS_GameManager,
// and the win animation opens the next-level gate through it.
#pragma once

#include "shell/animation_functions_base.h"

class WS_AnimationFunctions final : public AnimationFunctionsBase {
    QUARTET_COMPONENT(WS_AnimationFunctions)
  public:
    void ActivateNextButton();

    const MethodTable& Methods() const override;

  protected:
    GameNavigationBase* InstanceController() const override;
};
