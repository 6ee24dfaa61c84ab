// WS_WordSearchLetter: showing the letter and handing pointer events to the controller.
#include "ws_word_search_letter.h"

#include <nlohmann/json.hpp>

#include "platform/scene_node.h"
#include "platform/unicode.h"
#include "wordsearch/ws_game_manager.h"
#include "wordsearch/ws_remove_diacritics.h"

void WS_WordSearchLetter::Initialize(char16_t letter, int row, int col, const Font& font) {
    SceneNode* text = node().Child("Text");
    textComponent_ = text ? text->GetComponent<ProTextLabel>() : nullptr;
    SetFont(font);
    row_ = row;
    col_ = col;
    SetLetter(letter);
}

void WS_WordSearchLetter::SetFont(const Font& font) {
    if (textComponent_) textComponent_->font = font;
}

void WS_WordSearchLetter::SetLetter(char16_t letter) {
    letter_ = letter;
    if (!textComponent_) return;
    std::u16string shown(1, letter);
    WS_GameManager* c = WS_GameManager::Instance.get();
    const WS_Dictionaries::Dictionary* list = c ? c->currentDictionary_ : nullptr;
    bool inAlphabet = false;
    if (list)
        for (const std::u16string& entry : list->letterList_) inAlphabet |= entry == shown;
    textComponent_->SetText(inAlphabet ? shown : WS_Dictionaries::RemoveDiacritics::Remove(shown));
}

void WS_WordSearchLetter::SetLifted(bool lifted) {
    lifted_ = lifted;
    if (SceneNode* text = node().Child("Text")) {
        const float s = lifted ? kLiftScale : 1.0f;
        text->scale = {s, s};
    }
}

void WS_WordSearchLetter::PressLetter() {
    if (WS_GameManager* c = WS_GameManager::Instance.get()) c->PressLetter(row_, col_);
}

void WS_WordSearchLetter::PointerEnter() {
    if (WS_GameManager* c = WS_GameManager::Instance.get()) c->Drag(row_, col_);
}

void WS_WordSearchLetter::PointerRelease() {
    if (WS_GameManager* c = WS_GameManager::Instance.get()) c->Release(false);
}

bool WS_WordSearchLetter::OnPointerDown(const PointerEvent&) {
    PressLetter();
    return true;
}

bool WS_WordSearchLetter::OnPointerEnter(const PointerEvent&) {
    PointerEnter();
    return false;
}

bool WS_WordSearchLetter::OnPointerUp(const PointerEvent&) {
    PointerRelease();
    return true;
}

const MethodTable& WS_WordSearchLetter::Methods() const {
    static const MethodTable t{{"PressLetter", Method(&WS_WordSearchLetter::PressLetter)},
                               {"PointerEnter", Method(&WS_WordSearchLetter::PointerEnter)},
                               {"PointerRelease", Method(&WS_WordSearchLetter::PointerRelease)}};
    return t;
}

void WS_WordSearchLetter::Expose(nlohmann::json& out) const {
    out["letter_"] = U8(std::u16string(1, letter_));
    out["row_"] = row_;
    out["col_"] = col_;
    out["lifted"] = lifted_;
}
