// The two labels of the splash (title and second line). The splash comes before the
// application manager exists, so this builds a table of its own and reads the preferences
// under their literal names; it fills the labels once, at creation.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/text_label.h"
#include "texts.h"

class TextsForIntro : public Component {
    QUARTET_COMPONENT(TextsForIntro)
  public:
    Ref<TextLabel> title;
    Ref<TextLabel> premium;
    Font normalFont;
    Font russianFont;

    Texts::LanguageCode language() const { return language_; }
    const Font& currentFont() const { return currentFont_; }

    void Awake() override;
    void Expose(nlohmann::json& out) const override;

  private:
    Texts::Texts texts_;
    Texts::LanguageCode language_ = Texts::LanguageCode::EN;
    Font currentFont_;
};
