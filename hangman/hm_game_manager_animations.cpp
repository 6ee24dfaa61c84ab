// HM_GameManager: the closing animation of a round, drawn at random. The animated figure
// replaces the drawn one, so the drawing's figure parts are hidden first.
#include "hangman/hm_closing_animations.h"
#include "hangman/hm_game_manager.h"
#include "platform/engine.h"

namespace {
void HidePartsFrom(std::vector<Ref<SceneNode>>& parts, size_t first) {
    for (size_t i = first; i < parts.size(); ++i)
        if (parts[i]) parts[i]->SetActive(false);
}
}  // namespace

void HM_GameManager::PlayFailAnimation() {
    int index = engine().random().Range(0, static_cast<int>(kLoseAnimations.size()));
    LoseAnimations chosen = kLoseAnimations[static_cast<size_t>(index)];
    // The fall takes the gallows down too.
    if (chosen == LoseAnimations::Caida && !hangmanParts.empty() && hangmanParts[0])
        hangmanParts[0]->SetActive(false);
    HidePartsFrom(hangmanParts, 1);
    if (animationsObject) animationsObject->SetActive(true);
    if (animator) animator->SetInteger("animacion", static_cast<int>(chosen));
}

void HM_GameManager::PlayWinAnimation() {
    int index = engine().random().Range(0, static_cast<int>(kWinAnimations.size()));
    WinAnimations chosen = kWinAnimations[static_cast<size_t>(index)];
    HidePartsFrom(hangmanParts, 1);
    if (animationsObject) animationsObject->SetActive(true);
    if (animator) animator->SetInteger("animacion", static_cast<int>(chosen));
}
