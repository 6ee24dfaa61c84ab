// The tutorial's how-to-play line.
#include "hm_tutorial_hint.h"

#include "hangman/hm_game_manager.h"
#include "platform/scene_node.h"

void HM_TutorialHint::Update() {
    HM_GameManager* controller = HM_GameManager::Instance.get();
    SceneNode* text = node().Child("Text");
    if (!controller || !text) return;
    bool show = !controller->tutorialCompleted() && controller->RoundInPlay();
    if (text->activeSelf() != show) text->SetActive(show);
}
