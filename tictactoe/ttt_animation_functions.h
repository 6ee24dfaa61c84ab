// The Tic-Tac-Toe member of the animation hook family: LoadNextScene goes to TTT_GameManager.
#pragma once

#include "shell/animation_functions_base.h"

class TTT_AnimationFunctions final : public AnimationFunctionsBase {
    QUARTET_COMPONENT(TTT_AnimationFunctions)

  protected:
    GameNavigationBase* InstanceController() const override;
};
