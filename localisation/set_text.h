// A scene label that shows one entry of the text table in the current language and font.
//
// Put it next to a TextLabel or ProTextLabel and set textCode, e.g. in a game scene:
//   node->AddComponent<TextLabel>();  node->AddComponent<SetText>()->textCode = u"hm_next";
// It polls the application manager's language every frame and refreshes within one frame of
// a change; nothing needs to notify it.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/text_label.h"
#include "texts.h"

class SetText : public Component {
    QUARTET_COMPONENT(SetText)
  public:
    std::u16string textCode;
    bool textChanged = false;
    Ref<TextLabel> textComponent;          // plain label (not a pro one)
    Ref<ProTextLabel> textProUiComponent;  // pro label on the interface layer
    Ref<ProTextLabel> textProComponent;    // pro label in scene space

    // The table text last shown, without decoration.
    const std::u16string& GetRawText() const { return text_; }
    Texts::LanguageCode language() const { return language_; }

    void Awake() override;
    void Update() override;
    void Expose(nlohmann::json& out) const override;

  private:
    void Refresh();
    void Apply(const std::u16string& text);
    std::u16string text_;
    Texts::LanguageCode language_ = Texts::LanguageCode::EN;
};
