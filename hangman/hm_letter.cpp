// Letter slots: creation, underline choice and the shown, hidden and failed looks.
#include "hm_letter.h"

#include <nlohmann/json.hpp>

#include "hangman/hm_game_manager.h"
#include "platform/engine.h"
#include "platform/unicode.h"
#include "platform/widgets/picture.h"
#include "shell/game_manager.h"

void HM_Letter::Awake() {
    text_.Reset(node().GetComponent<TextLabel>());
    if (SceneNode* line = node().Child("Line"))
        if (auto* picture = line->GetComponent<Picture>()) picture->sprite = GetRandomLine();
    SetFont();
}

Sprite HM_Letter::GetRandomLine() const {
    HM_GameManager* controller = HM_GameManager::Instance.get();
    if (!controller || controller->lineSprites.empty()) return Sprite{};
    // The upper bound is count - 1, exclusive: the folder's last picture is never drawn.
    int count = static_cast<int>(controller->lineSprites.size());
    int r = engine().random().Range(0, count - 1);
    return controller->lineSprites[static_cast<size_t>(r)];
}

void HM_Letter::SetFont() {
    if (GameManager* gm = GameManager::Instance.get(); gm && text_) text_->font = gm->GetFont();
}

void HM_Letter::ShowLetter(bool wordFailed) {
    if (text_) text_->SetText(letter_);
    if (wordFailed) {
        if (text_) text_->color = Color{1, 0, 0, 1};
    } else {
        resolved_ = true;
    }
}

void HM_Letter::HideLetter() {
    if (text_) text_->SetText(u"");
    resolved_ = false;
}

void HM_Letter::Expose(nlohmann::json& out) const {
    out["letter_"] = U8(letter_);
    out["resolved_"] = resolved_;
}
