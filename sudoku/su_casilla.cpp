// SU_Casilla: set-up, the digit shown (red and underlined at once on Easy when wrong), the pencil
// marks, the lock of givens, the frame, the wrong-cell mark, the effects and the press.
#include "su_casilla.h"

#include <nlohmann/json.hpp>

#include "platform/scene_node.h"
#include "platform/unicode.h"
#include "sudoku/su_game_manager.h"

namespace {
template <class T>
T* PartOf(SceneNode& cell, const char* child) {
    SceneNode* n = cell.Child(child);
    return n ? n->GetComponent<T>() : nullptr;
}
}  // namespace

SU_GameManager* SU_Casilla::Controller() const {
    return controller_ ? controller_.get() : SU_GameManager::Instance.get();
}

void SU_Casilla::Initialize(int correctNumber, bool locked, Color baseColor, int row, int col) {
    correctNumber_ = correctNumber;
    colorComponent_ = PartOf<Picture>(node(), "Color");
    buttonComponent_ = PartOf<Button>(node(), "Color");
    selectorComponent_ = PartOf<Picture>(node(), "Selector");
    particles_ = PartOf<ParticleBurst>(node(), "BreakWrongSquare");
    clueParticles_ = PartOf<ParticleBurst>(node(), "ClueEffect");
    textComponent_ = PartOf<ProTextLabel>(node(), "Text");
    animator_ = node().GetComponent<AnimationPlayer>();
    SceneNode* notes = node().Child("Notes");
    for (int d = 1; d <= 9; ++d)
        noteNodes_[static_cast<size_t>(d - 1)] =
            notes ? notes->Child("Note" + std::to_string(d)) : nullptr;
    wrongDigitMark_ = node().Child("WrongDigit");
    wrongCellMark_ = node().Child("WrongCell");
    baseColor_ = baseColor;
    row_ = row;
    col_ = col;
    if (locked) {
        SetNumber(correctNumber_);
        LockCasilla();
    } else {
        SetNumber(number_);
        if (buttonComponent_) buttonComponent_->Bind(this, "PressCasilla");
    }
    ShowSelector(false);
    SetColor(baseColor_);
}

void SU_Casilla::SetNumber(int value) {
    number_ = value;
    wrongCell_ = false;  // the mark judged the digit that was there
    SU_GameManager* c = Controller();
    bool easy = c && c->difficulty_ == SU_GameDifficulty::Easy;
    wrongDigit_ = value != 0 && easy && correctNumber_ != number_;
    ShowMarks();
    if (!textComponent_) return;
    if (value == 0) {
        textComponent_->SetText(u"");
        textComponent_->color = fontColor_;
        return;
    }
    textComponent_->SetText(Unicode::Number(value));
    textComponent_->color = wrongDigit_ ? Color{1, 0, 0, 1} : fontColor_;
}

void SU_Casilla::SetNotes(uint16_t notes) {
    notes_ = static_cast<uint16_t>(notes & 0x3FE);
    ShowMarks();
}

void SU_Casilla::MarkWrongCell(bool wrong) {
    wrongCell_ = wrong;
    ShowMarks();
}

void SU_Casilla::ShowMarks() {
    // A digit covers the notes; emptying the cell brings them back.
    for (int d = 1; d <= 9; ++d)
        if (SceneNode* n = noteNodes_[static_cast<size_t>(d - 1)].get())
            n->SetActive(number_ == 0 && HasNote(d));
    if (wrongDigitMark_) wrongDigitMark_->SetActive(wrongDigit_);
    if (wrongCellMark_) wrongCellMark_->SetActive(wrongCell_);
}

void SU_Casilla::LockCasilla() {
    locked_ = true;
    if (textComponent_) {
        textComponent_->font = LockedFont_;
        textComponent_->color = fontColor_;
        textComponent_->outlineColor = fontColor_;
        textComponent_->outlineWidth = 1.0f;
    }
    // A given takes no presses, so it can never be selected or changed.
    if (colorComponent_) colorComponent_->raycastTarget = false;
    if (buttonComponent_) buttonComponent_->interactable = false;
}

void SU_Casilla::SetOrders(int selector, int text) {
    if (SceneNode* s = node().Child("Selector")) s->order = selector;
    if (SceneNode* t = node().Child("Text")) t->order = text;
}

void SU_Casilla::ShowSelector(bool show) {
    SetOrders(4, 5);
    if (selectorComponent_) selectorComponent_->node().SetActive(show);
}

void SU_Casilla::GrowEffect() {
    SetOrders(6, 7);  // over the neighbours while it grows
    if (animator_) animator_->Play("Selector");
}

void SU_Casilla::Explode() {
    if (!particles_) return;
    particles_->Stop();
    particles_->Play();
}

void SU_Casilla::ClueExplode() {
    if (!clueParticles_) return;
    clueParticles_->Stop();
    clueParticles_->Play();
}

void SU_Casilla::SetColor(Color color) {
    if (colorComponent_) colorComponent_->color = color;
}

void SU_Casilla::SetFontColor(Color color) {
    if (textComponent_) textComponent_->color = color;
}

void SU_Casilla::PressCasilla() {
    if (SU_GameManager* c = Controller()) c->SelectSquare(row_, col_);
}

const MethodTable& SU_Casilla::Methods() const {
    static const MethodTable t{{"PressCasilla", Method(&SU_Casilla::PressCasilla)},
                               {"GrowEffect", Method(&SU_Casilla::GrowEffect)},
                               {"Explode", Method(&SU_Casilla::Explode)},
                               {"ClueExplode", Method(&SU_Casilla::ClueExplode)}};
    return t;
}

void SU_Casilla::Expose(nlohmann::json& out) const {
    out["number_"] = number_;
    out["correctNumber_"] = correctNumber_;
    out["row_"] = row_;
    out["col_"] = col_;
    out["locked_"] = locked_;
    out["selector"] = selectorComponent_ && selectorComponent_->node().activeSelf();
    nlohmann::json notes = nlohmann::json::array();
    for (int d = 1; d <= 9; ++d)
        if (HasNote(d)) notes.push_back(d);
    out["notes"] = std::move(notes);
    out["wrongDigitMark"] = wrongDigit_;
    out["wrongCellMark"] = wrongCell_;
}
