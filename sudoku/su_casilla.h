// One cell of the Sudoku board: its solution digit and the digit shown, the player's pencil
// marks, its background (which takes the presses of open cells), its selection frame, the marks
// of a wrong digit and of a wrong cell, its two bursts and its grow effect.
// The cell holds the board's whole state; the controller keeps 81 of them.
#pragma once

#include <array>
#include <cstdint>

#include "platform/animation.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/button.h"
#include "platform/widgets/particle_burst.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_label.h"

class SU_GameManager;

class SU_Casilla : public Component {
    QUARTET_COMPONENT(SU_Casilla)
  public:
    int correctNumber_ = 0;
    int number_ = 0;  // 0: empty
    Ref<Picture> colorComponent_;
    Ref<Button> buttonComponent_;
    Ref<Picture> selectorComponent_;
    Ref<ParticleBurst> particles_;
    Ref<ParticleBurst> clueParticles_;
    Ref<AnimationPlayer> animator_;
    Ref<ProTextLabel> textComponent_;
    Color baseColor_ = Color::White();
    int row_ = 0, col_ = 0;
    // From the template: the givens' font (open cells keep the label's own) and digit colour.
    Font NormalFont_;
    Font LockedFont_;
    Color fontColor_ = Color::Black();
    // The board this cell belongs to; set by the controller before Initialize.
    Ref<SU_GameManager> controller_;
    // Pencil marks: bit d set when d (1 to 9) is noted. Shown only while the cell is empty.
    uint16_t notes_ = 0;
    // "Notes"/"Note1" to "Note9", and the shape marks "WrongDigit" (under a wrong digit on Easy)
    // and "WrongCell" (a wrong cell of the lose display), so neither relies on colour alone.
    std::array<Ref<SceneNode>, 9> noteNodes_{};
    Ref<SceneNode> wrongDigitMark_, wrongCellMark_;

    void Initialize(int correctNumber, bool locked, Color baseColor, int row, int col);
    void SetNumber(int value);
    void RemoveNumber() { SetNumber(0); }
    void RevealNumber() { SetNumber(correctNumber_); }
    int GetNumber() const { return number_; }
    bool IsFilled() const { return number_ != 0; }
    bool IsCorrect() const { return correctNumber_ == number_; }
    void LockCasilla();
    void ShowSelector(bool show);
    void GrowEffect();
    void Explode();
    void ClueExplode();
    void SetColor(Color color);
    void SetBaseColor() { SetColor(baseColor_); }
    void SetFontColor(Color color);
    void PressCasilla();
    void SetNotes(uint16_t notes);
    bool HasNote(int digit) const { return digit >= 1 && digit <= 9 && (notes_ >> digit) & 1; }
    static uint16_t NoteBit(int digit) { return static_cast<uint16_t>(1u << digit); }
    // Marks the cell as wrong (the lose display) with its shape; a new digit takes it away.
    void MarkWrongCell(bool wrong);

    bool locked() const { return locked_; }
    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;

  private:
    SU_GameManager* Controller() const;
    void SetOrders(int selector, int text);
    void ShowMarks();
    bool locked_ = false;
    bool wrongDigit_ = false, wrongCell_ = false;
};
