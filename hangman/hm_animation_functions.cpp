// Hangman animation hooks: they reach the scene's controller (see AnimationFunctionsBase).
#include "hm_animation_functions.h"

#include "hangman/hm_game_manager.h"
#include "platform/engine.h"

void HM_AnimationFunctions::GoToSceneWithName(std::string sceneName) {
    engine().scenes().LoadScene(sceneName);
}

void HM_AnimationFunctions::PlayFailAnimation() {
    if (auto* c = dynamic_cast<HM_GameManager*>(Target())) c->PlayFailAnimation();
}

void HM_AnimationFunctions::PlayWinAnimation() {
    if (auto* c = dynamic_cast<HM_GameManager*>(Target())) c->PlayWinAnimation();
}

GameNavigationBase* HM_AnimationFunctions::InstanceController() const {
    return HM_GameManager::Instance.get();
}

const MethodTable& HM_AnimationFunctions::Methods() const {
    static const MethodTable table = [this] {
        MethodTable t{
            {"GoToSceneWithName", Method(&HM_AnimationFunctions::GoToSceneWithName)},
            {"PlayFailAnimation", Method(&HM_AnimationFunctions::PlayFailAnimation)},
            {"PlayWinAnimation", Method(&HM_AnimationFunctions::PlayWinAnimation)},
        };
        t.Inherit(this->AnimationFunctionsBase::Methods());
        return t;
    }();
    return table;
}
