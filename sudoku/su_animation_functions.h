// The Sudoku member of the animation hook family: LoadNextScene goes to SU_GameManager, and the
// win and lose displays open the next-level gate and mark the wrong cells through it.
#pragma once

#include "shell/animation_functions_base.h"

class SU_GameManager;

class SU_AnimationFunctions final : public AnimationFunctionsBase {
    QUARTET_COMPONENT(SU_AnimationFunctions)
  public:
    void ActivateNextButton();
    void MarkWrongNumbers();

    const MethodTable& Methods() const override;

  protected:
    GameNavigationBase* InstanceController() const override;

  private:
    SU_GameManager* Sudoku() const;
};
