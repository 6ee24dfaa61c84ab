// The main menu's member of the animation hook family: LoadNextScene goes to GameManager.
#pragma once

#include "animation_functions_base.h"

class AnimationFunctions final : public AnimationFunctionsBase {
    QUARTET_COMPONENT(AnimationFunctions)

  protected:
    GameNavigationBase* InstanceController() const override;
};
