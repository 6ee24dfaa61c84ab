// The label that shows the Hangman record after a localised caption, the number in blue.
//
// Put it next to a plain TextLabel; it follows the language like SetText and re-reads the
// record (preference "Hangman_MaxScore" through the manager's key name) when it refreshes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/text_label.h"
#include "texts.h"

class HangmanRecord : public Component {
    QUARTET_COMPONENT(HangmanRecord)
  public:
    std::u16string textCode = u"max";
    bool textChanged = false;
    Ref<TextLabel> textComponent;

    const std::u16string& GetRawText() const { return text_; }
    Texts::LanguageCode language() const { return language_; }
    int32_t maxScore() const { return maxScore_; }

    void Awake() override;
    void Update() override;
    void Expose(nlohmann::json& out) const override;

  private:
    void Refresh();
    std::u16string text_;
    Texts::LanguageCode language_ = Texts::LanguageCode::EN;
    int32_t maxScore_ = 0;
};
