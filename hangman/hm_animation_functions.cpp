// Hangman animation hooks: they reach the controller through its Instance.
#include "hm_animation_functions.h"

#include "hangman/hm_game_manager.h"
#include "platform/engine.h"

void HM_AnimationFunctions::GoToSceneWithName(std::string sceneName) {
    engine().scenes().LoadScene(sceneName);
}

void HM_AnimationFunctions::PlayFailAnimation() {
    if (HM_GameManager* controller = HM_GameManager::Instance.get())
        controller->PlayFailAnimation();
}

void HM_AnimationFunctions::PlayWinAnimation() {
    if (HM_GameManager* controller = HM_GameManager::Instance.get()) controller->PlayWinAnimation();
}

void HM_AnimationFunctions::CallControllerLoadNextScene() {
    if (HM_GameManager* controller = HM_GameManager::Instance.get()) controller->LoadNextScene();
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
