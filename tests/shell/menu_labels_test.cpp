// The menu's labels follow a language change within one frame, and every code its labels (settings
// panel included) ask for is in the shipped table in all eight languages.
#include <gmock/gmock.h>

#include "localisation/hangman_record.h"
#include "localisation/set_text.h"
#include "platform/unicode.h"
#include "shell_test_support.h"

using Texts::LanguageCode;

namespace {
std::vector<SetText*> AllLabels(MenuWorld& w) {
    return w.engine->FindComponents<SetText>(/*includeInactive=*/true);
}
}  // namespace

TEST(MenuLabels, SwitchToRussianOnTheNextFrameWithTheRussianFonts) {
    MenuWorld w;
    w.Launched("FR");
    w.prefs->SetInt("Hangman_MaxScore", 4);
    w.Load("Game");
    w.gm()->OpenSettings();  // its labels too
    w.Frame();
    auto* record = w.engine->FindComponent<HangmanRecord>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->textComponent->text(), u"Record <color=#3A42A0FF>4</color>");

    w.prefs->SetInt("Hangman_MaxScore", 9);
    w.gm()->SetLanguage(LanguageCode::RU);
    w.Frame();
    const Texts::Texts& table = w.gm()->textsContainer_->texts_;
    for (SetText* label : AllLabels(w)) {
        if (!label->node().activeInHierarchy()) continue;
        const TextLabel* shown = label->textComponent        ? label->textComponent.get()
                                 : label->textProUiComponent ? label->textProUiComponent.get()
                                                             : label->textProComponent.get();
        EXPECT_EQ(shown->text(), table.GetText(LanguageCode::RU, label->textCode))
            << Engine::PathOf(label->node());
        EXPECT_EQ(shown->font.name,
                  label->textComponent ? "fonts/OpenSans-SemiBold" : "fonts/Comfortaa-Bold")
            << Engine::PathOf(label->node());
    }
    EXPECT_EQ(record->textComponent->text(), u"Рекорд <color=#3A42A0FF>9</color>");
}

TEST(MenuLabels, EveryCodeOfTheMenuIsInTheTable) {
    MenuWorld w;
    w.Load("Game");
    const Texts::Texts& table = w.gm()->textsContainer_->texts_;
    std::vector<std::u16string> codes;
    for (SetText* label : AllLabels(w)) codes.push_back(label->textCode);
    codes.push_back(w.engine->FindComponent<HangmanRecord>()->textCode);
    EXPECT_THAT(codes, ::testing::IsSupersetOf({u"menu_hangman", u"settings", u"off", u"max"}));
    for (const std::u16string& code : codes)
        for (LanguageCode language : Texts::kAllLanguages) {
            std::u16string text = table.GetText(language, code);
            EXPECT_FALSE(text.ends_with(u" Key Not Found") || text == u"NoTextFound")
                << U8(code) << " in " << Texts::LanguageName(language);
        }
}
