// The stand-in application manager for a Hangman scene started on its own.
#include "hm_manager_access.h"

const GameManager& HM_Manager() {
    static const GameManager defaults;
    GameManager* live = GameManager::Instance.get();
    return live ? *live : defaults;
}
