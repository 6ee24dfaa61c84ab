// Keyboard keys: creation, the one press a player gets, and the circle or cross mark.
#include "hm_letter_button.h"

#include <nlohmann/json.hpp>

#include "hangman/hm_game_manager.h"
#include "platform/unicode.h"
#include "platform/widgets/button.h"
#include "shell/game_manager.h"

void HM_LetterButton::Awake() {
    if (auto* button = node().GetComponent<Button>()) {
        Ref<HM_LetterButton> self(this);
        button->AddListener([self] {
            if (self) self->OnPressed();
        });
    }
    if (SceneNode* t = node().Child("Text")) text_.Reset(t->GetComponent<TextLabel>());
    circulo_.Reset(node().Child("Circulo"));
    cruz_.Reset(node().Child("Cruz"));
    SetFont();
    if (circulo_) circulo_->SetActive(false);
    if (cruz_) cruz_->SetActive(false);
}

void HM_LetterButton::SetLetter(const std::u16string& letter) {
    letter_ = letter;
    if (text_) text_->SetText(letter);
}

void HM_LetterButton::SetUsed(bool isCorrect) {
    if (SceneNode* mark = isCorrect ? circulo_.get() : cruz_.get()) mark->SetActive(true);
    isUsed = true;
}

void HM_LetterButton::SetFont() {
    if (GameManager* gm = GameManager::Instance.get(); gm && text_) text_->font = gm->GetFont();
}

void HM_LetterButton::OnPressed() {
    HM_GameManager* controller = HM_GameManager::Instance.get();
    // A press that slips past the result displays must not reach a round that has ended.
    if (!controller || !controller->RoundInPlay()) return;
    Ref<HM_LetterButton> self(this);
    controller->PressLetter(*this);
    if (!self) return;
    if (auto* button = node().GetComponent<Button>()) button->RemoveAllListeners();
}

const MethodTable& HM_LetterButton::Methods() const {
    static const MethodTable t{{"OnPressed", Method(&HM_LetterButton::OnPressed)}};
    return t;
}

void HM_LetterButton::Expose(nlohmann::json& out) const {
    out["letter_"] = U8(letter_);
    out["isUsed"] = isUsed;
}
