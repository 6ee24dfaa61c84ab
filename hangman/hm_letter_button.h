// One key of the Hangman keyboard: shows its letter, takes one press from the player, then shows
// a circle when the letter was in the word and a cross when it was not.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_node.h"
#include "platform/widgets/text_label.h"

class HM_LetterButton : public Component {
    QUARTET_COMPONENT(HM_LetterButton)
  private:
    std::u16string letter_;
    Ref<TextLabel> text_;
    Ref<SceneNode> circulo_;
    Ref<SceneNode> cruz_;

  public:
    bool isUsed = false;  // pressed in this round

    // Key creation: the press handler on the own button, the children, the font, no mark.
    void Awake() override;

    void SetLetter(const std::u16string& letter);
    const std::u16string& getLetter() const { return letter_; }
    void SetUsed(bool isCorrect);
    bool IsUsed() const { return isUsed; }
    void SetFont();
    // The player's press: judged by the controller, then the key stops answering.
    void OnPressed();

    SceneNode* circulo() const { return circulo_.get(); }
    SceneNode* cruz() const { return cruz_.get(); }

    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;
};
