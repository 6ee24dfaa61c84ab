// The menu's hooks end their fades in the application manager.
#include "animation_functions.h"

#include "game_manager.h"

GameNavigationBase* AnimationFunctions::InstanceController() const {
    return GameManager::Instance.get();
}
