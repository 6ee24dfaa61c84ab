// Tic-Tac-Toe hooks reach the scene's navigation controller.
#include "ttt_animation_functions.h"

#include "ttt_game_manager.h"

GameNavigationBase* TTT_AnimationFunctions::InstanceController() const {
    return TTT_GameManager::Instance.get();
}
