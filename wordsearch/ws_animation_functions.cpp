// Word Search animation hooks: they reach the scene's controller (see AnimationFunctionsBase).
#include "ws_animation_functions.h"

#include "wordsearch/ws_game_manager.h"

void WS_AnimationFunctions::ActivateNextButton() {
    if (auto* c = dynamic_cast<WS_GameManager*>(Target())) c->ActivateNextButton();
}

GameNavigationBase* WS_AnimationFunctions::InstanceController() const {
    return WS_GameManager::Instance.get();
}

const MethodTable& WS_AnimationFunctions::Methods() const {
    static const MethodTable t =
        MethodTable{{"ActivateNextButton", Method(&WS_AnimationFunctions::ActivateNextButton)}}
            .Inherit(AnimationFunctionsBase::Methods());
    return t;
}
