// SetText: fills its label from the table and follows the manager's language every frame.
#include "set_text.h"

#include <nlohmann/json.hpp>

#include "language_state.h"
#include "platform/scene_node.h"
#include "platform/unicode.h"

void SetText::Awake() {
    for (TextLabel* label : node().GetComponents<TextLabel>()) {
        auto* pro = dynamic_cast<ProTextLabel*>(label);
        if (!pro) {
            if (!textComponent) textComponent = label;
        } else if (pro->sceneSpace) {
            if (!textProComponent) textProComponent = pro;
        } else if (!textProUiComponent) {
            textProUiComponent = pro;
        }
    }
    Apply(u"");
    if (!textCode.empty()) {
        Refresh();
    } else {
        Apply(u"Missing");
        textChanged = true;
    }
}

void SetText::Update() {
    LanguageState* state = LanguageState::Current(engine());
    if (state && (!textChanged || language_ != state->CurrentLanguage())) Refresh();
}

void SetText::Refresh() {
    LanguageState* state = LanguageState::Current(engine());
    if (!state) return;
    if (textComponent)
        textComponent->font = state->CurrentFont();
    else if (textProUiComponent)
        textProUiComponent->font = state->CurrentProFont();
    else if (textProComponent)
        textProComponent->font = state->CurrentProFont();
    language_ = state->CurrentLanguage();
    text_ = state->Table().GetText(language_, textCode);
    Apply(text_);
    textChanged = true;
}

void SetText::Apply(const std::u16string& text) {
    if (textComponent)
        textComponent->SetText(text);
    else if (textProUiComponent)
        textProUiComponent->SetText(text);
    else if (textProComponent)
        textProComponent->SetText(text);
}

void SetText::Expose(nlohmann::json& out) const {
    out["textCode"] = U8(textCode);
    out["language_"] = Texts::LanguageName(language_);
    out["textChanged"] = textChanged;
}
