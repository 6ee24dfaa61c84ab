// The menu's hooks end their fades in the application manager.
#include "animation_functions.h"

#include "game_manager.h"

void AnimationFunctions::CallControllerLoadNextScene() {
    if (GameManager* gm = GameManager::Instance.get()) gm->LoadNextScene();
}
