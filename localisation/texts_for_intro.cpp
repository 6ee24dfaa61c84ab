// TextsForIntro: a table of its own and the stored (or detected) language, read once.
#include "texts_for_intro.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"

void TextsForIntro::Awake() {
    texts_ = Texts::Texts(engine().resources().LoadText("Texts").value_or(u""));
    PreferenceStore& prefs = engine().prefs();
    if (prefs.GetInt("Launched", 0) != 0) {
        std::string stored = prefs.GetString("Language", "");
        if (auto parsed = Texts::ParseLanguageCode(std::string_view(stored))) {
            language_ = *parsed;
        } else {
            // Only member names are ever stored; should another text be there, the device's
            // language is the best guess of what the player reads.
            language_ = Texts::Texts::GetSystemLanguage(engine().device());
            engine().log().Write("TextsForIntro: stored language \"" + stored +
                                 "\" is not a language code");
        }
    } else {
        language_ = Texts::Texts::GetSystemLanguage(engine().device());
    }
    currentFont_ = language_ == Texts::LanguageCode::RU ? russianFont : normalFont;
    if (title) {
        title->font = currentFont_;
        title->SetText(texts_.GetText(language_, u"vornel_title"));
    }
    if (premium) {
        premium->font = currentFont_;
        premium->SetText(texts_.GetText(language_, u"vornel_premium"));
    }
}

void TextsForIntro::Expose(nlohmann::json& out) const {
    out["language_"] = Texts::LanguageName(language_);
}
