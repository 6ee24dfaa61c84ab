// HangmanRecord: caption from the table, then the record in blue; follows the language.
#include "hangman_record.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "language_state.h"
#include "platform/engine.h"
#include "platform/unicode.h"

void HangmanRecord::Awake() {
    for (TextLabel* label : node().GetComponents<TextLabel>())
        if (!dynamic_cast<ProTextLabel*>(label)) {
            textComponent = label;
            break;
        }
    Refresh();
}

void HangmanRecord::Update() {
    LanguageState* state = LanguageState::Current(engine());
    if (state && (!textChanged || language_ != state->CurrentLanguage())) Refresh();
}

void HangmanRecord::Refresh() {
    LanguageState* state = LanguageState::Current(engine());
    if (!state) return;
    if (textComponent) textComponent->font = state->CurrentFont();
    language_ = state->CurrentLanguage();
    text_ = state->Table().GetText(language_, textCode);
    // A record is never below 0, whatever a damaged preference file held.
    maxScore_ = std::max(0, engine().prefs().GetInt(state->HangmanMaxScoreKey(), 0));
    if (textComponent)
        textComponent->SetText(text_ + u" <color=#3A42A0FF>" + Unicode::Number(maxScore_) +
                               u"</color>");
    textChanged = true;
}

void HangmanRecord::Expose(nlohmann::json& out) const {
    out["textCode"] = U8(textCode);
    out["language_"] = Texts::LanguageName(language_);
    out["maxScore_"] = maxScore_;
}
