// Sudoku animation hooks: they reach the scene's controller (see AnimationFunctionsBase).
#include "su_animation_functions.h"

#include "sudoku/su_game_manager.h"

SU_GameManager* SU_AnimationFunctions::Sudoku() const {
    return dynamic_cast<SU_GameManager*>(Target());
}

void SU_AnimationFunctions::ActivateNextButton() {
    if (SU_GameManager* c = Sudoku()) c->ActivateNextButton();
}

void SU_AnimationFunctions::MarkWrongNumbers() {
    if (SU_GameManager* c = Sudoku()) c->MarkWrongNumbers();
}

GameNavigationBase* SU_AnimationFunctions::InstanceController() const {
    return SU_GameManager::Instance.get();
}

const MethodTable& SU_AnimationFunctions::Methods() const {
    static const MethodTable t =
        MethodTable{
            {"ActivateNextButton", Method(&SU_AnimationFunctions::ActivateNextButton)},
            {"MarkWrongNumbers", Method(&SU_AnimationFunctions::MarkWrongNumbers)},
        }
            .Inherit(AnimationFunctionsBase::Methods());
    return t;
}
