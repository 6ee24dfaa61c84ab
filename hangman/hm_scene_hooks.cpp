// The immediate way back to the menu and the tutorial's how-to-play line.
#include "hm_scene_hooks.h"

#include "hangman/hm_game_manager.h"
#include "platform/engine.h"
#include "platform/scene_node.h"

void HM_ChangeScene::GoToMenu() {
    engine().scenes().LoadScene("Game");
}

const MethodTable& HM_ChangeScene::Methods() const {
    static const MethodTable table{{"GoToMenu", Method(&HM_ChangeScene::GoToMenu)}};
    return table;
}

void HM_TutorialHint::Update() {
    HM_GameManager* controller = HM_GameManager::Instance.get();
    SceneNode* text = node().Child("Text");
    if (!controller || !text) return;
    bool show = !controller->tutorialCompleted_ && controller->RoundInPlay();
    if (text->activeSelf() != show) text->SetActive(show);
}
