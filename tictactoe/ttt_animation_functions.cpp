// Tic-Tac-Toe hooks reach the scene's navigation controller through its Instance.
#include "ttt_animation_functions.h"

#include "ttt_game_manager.h"

void TTT_AnimationFunctions::CallControllerLoadNextScene() {
    if (TTT_GameManager::Instance) TTT_GameManager::Instance->LoadNextScene();
}
