// HM_GameManager: the clue button, which plays the hidden letter nearest the end of the word as
// if its key had been pressed.
#include "hangman/hm_game_manager.h"
#include "hangman/hm_letter.h"
#include "hangman/hm_letter_button.h"
#include "hangman/hm_round_rules.h"
#include "platform/unicode.h"
#include "shell/manager_access.h"

void HM_GameManager::PressClueButton() {
    // The result displays cover the button; this keeps a stray press out of an ended round.
    if (!RoundInPlay()) return;
    if (availableClues_ < 1) {
        if (AudioManager* audio = CurrentManager().audioManager_.get())
            audio->PlaySound(noClueSound_);
        return;
    }
    UseClue();
}

void HM_GameManager::UseClue() {
    std::u16string target;
    if (currentDictionary_) {
        std::vector<HM_Rules::SlotView> slots;
        for (const Ref<SceneNode>& slot : wordLetters_)
            if (HM_Letter* l = slot ? slot->GetComponent<HM_Letter>() : nullptr)
                slots.push_back({l->letter_, l->resolved()});
        target = HM_Rules::ClueTarget(slots, *currentDictionary_);
    }
    HM_LetterButton* clueKey = nullptr;
    if (keyboardPanel_ && !target.empty()) {
        for (SceneNode* row : keyboardPanel_->Children()) {
            for (SceneNode* key : row->Children()) {
                auto* button = key->GetComponent<HM_LetterButton>();
                if (button && button->getLetter() == target) {
                    clueKey = button;
                    break;
                }
            }
            if (clueKey) break;
        }
    }
    // Unlike the player's press, the key keeps its handler.
    if (clueKey) PressLetter(*clueKey);
    --availableClues_;
    SetClueButton();
}

void HM_GameManager::SetClueButton() {
    if (TextLabel* text = clueCountLabel.get()) text->SetText(Unicode::Number(availableClues_));
}
