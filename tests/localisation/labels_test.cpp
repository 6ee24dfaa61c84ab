// Localised labels: SetText and HangmanRecord follow the language state within a frame;
// TextsForIntro fills the splash once from its own table and the literal preference keys.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "localisation/hangman_record.h"
#include "localisation/language_state.h"
#include "localisation/set_text.h"
#include "localisation/texts_for_intro.h"
#include "platform/headless/headless.h"

using Texts::LanguageCode;

namespace {
// Stands in for the application manager.
class FakeLanguage : public LanguageState {
  public:
    LanguageCode language = LanguageCode::EN;
    Texts::Texts table{
        u"Code,EN,FR,RU\r\nhello,Hello,Bonjour,Привет\r\nmax,Record,Record,Рекорд\r\n,blank,vide,"
        u"пусто"};
    LanguageCode CurrentLanguage() const override { return language; }
    Font CurrentFont() const override {
        return Font{language == LanguageCode::RU ? "ru-plain" : "plain"};
    }
    Font CurrentProFont() const override {
        return Font{language == LanguageCode::RU ? "ru-pro" : "pro"};
    }
    const Texts::Texts& Table() const override { return table; }
    std::string HangmanMaxScoreKey() const override { return "Hangman_MaxScore"; }
};

class Labels : public ::testing::Test {
  protected:
    void SetUp() override {
        LanguageState::SetProvider(
            *engine, [this]() -> LanguageState* { return present ? &state : nullptr; });
    }

    // A live label node with the given widgets and a SetText for `code`.
    SetText* AddSetText(std::u16string code, bool plain, bool proUi, bool proScene) {
        SceneNode* n = engine->sceneRoot().AddChild("Label");
        if (proScene) n->AddComponent<ProTextLabel>()->sceneSpace = true;
        if (proUi) n->AddComponent<ProTextLabel>();
        if (plain) n->AddComponent<TextLabel>();
        // Scene fields are set before the component comes to life.
        auto s = std::make_unique<SetText>();
        s->textCode = std::move(code);
        return static_cast<SetText*>(n->AttachComponent(std::move(s)));
    }
    void Frame() { engine->Frame(1.0 / 60); }

    std::unique_ptr<Engine> engine =
        MakeHeadlessEngine({QUARTET_TEST_RESOURCES, std::nullopt, "English"});
    FakeLanguage state;
    bool present = true;
};

const TextLabel* Shown(const SetText& s) {
    if (s.textComponent) return s.textComponent.get();
    if (s.textProUiComponent) return s.textProUiComponent.get();
    return s.textProComponent.get();
}
}  // namespace

TEST_F(Labels, PlainLabelWinsThenInterfaceProThenSceneSpacePro) {
    struct Case {
        bool plain, proUi, proScene;
        const char* font;
    } cases[] = {{true, true, true, "plain"},
                 {false, true, true, "pro"},
                 {false, false, true, "pro"},
                 {true, false, false, "plain"}};
    for (const Case& c : cases) {
        SetText* s = AddSetText(u"hello", c.plain, c.proUi, c.proScene);
        EXPECT_EQ(s->textComponent.get() != nullptr, c.plain);
        const TextLabel* shown = Shown(*s);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), u"Hello");
        EXPECT_EQ(shown->font.name, c.font);
        // Only the winning widget is written.
        for (TextLabel* other : s->node().GetComponents<TextLabel>()) {
            if (other == shown) continue;
            EXPECT_EQ(other->text(), u"");
        }
    }
}

TEST_F(Labels, FollowTheLanguageOnTheNextFrameWithItsFont) {
    SetText* label = AddSetText(u"hello", true, false, false);
    SetText* pro = AddSetText(u"hello", false, true, false);
    state.language = LanguageCode::FR;
    Frame();
    EXPECT_EQ(label->textComponent->text(), u"Bonjour");
    EXPECT_EQ(label->language(), LanguageCode::FR);
    state.language = LanguageCode::RU;
    Frame();
    EXPECT_EQ(label->textComponent->text(), u"Привет");
    EXPECT_EQ(label->textComponent->font.name, "ru-plain");
    EXPECT_EQ(pro->textProUiComponent->text(), u"Привет");
    EXPECT_EQ(pro->textProUiComponent->font.name, "ru-pro");
    EXPECT_EQ(label->GetRawText(), u"Привет");
}

TEST_F(Labels, InactiveLabelCatchesUpOnItsFirstFrameBack) {
    SetText* label = AddSetText(u"hello", true, false, false);
    label->node().SetActive(false);
    state.language = LanguageCode::FR;
    Frame();
    EXPECT_EQ(label->textComponent->text(), u"Hello");
    label->node().SetActive(true);
    Frame();
    EXPECT_EQ(label->textComponent->text(), u"Bonjour");
}

TEST_F(Labels, WithoutCodeShowsMissingUntilTheLanguageIsNotEnglish) {
    SetText* label = AddSetText(u"", true, false, false);
    EXPECT_EQ(label->textComponent->text(), u"Missing");
    Frame();
    EXPECT_EQ(label->textComponent->text(), u"Missing");
    // The table here has an entry with the empty code, so the lookup finds it.
    state.language = LanguageCode::FR;
    Frame();
    EXPECT_EQ(label->textComponent->text(), u"vide");

    state.table = Texts::Texts(u"Code,EN,FR\r\nhello,Hello,Bonjour");
    SetText* other = AddSetText(u"", true, false, false);
    EXPECT_EQ(other->textComponent->text(), u"Missing");
    Frame();
    EXPECT_EQ(other->textComponent->text(), u" Key Not Found");
}

TEST_F(Labels, UnknownCodeShowsTheCodeAndKeyNotFound) {
    EXPECT_EQ(AddSetText(u"nope", true, false, false)->textComponent->text(),
              u"nope Key Not Found");
}

TEST_F(Labels, WithoutManagerNothingChanges) {
    present = false;
    SetText* label = AddSetText(u"hello", true, false, false);
    EXPECT_EQ(label->textComponent->text(), u"");
    label->textComponent->SetText(u"kept");
    Frame();
    EXPECT_EQ(label->textComponent->text(), u"kept");
    EXPECT_FALSE(label->textChanged);
}

TEST_F(Labels, RecordShowsCaptionAndIndigoNumberReadOnlyOnRefresh) {
    SceneNode* n = engine->sceneRoot().AddChild("Record");
    auto* text = n->AddComponent<TextLabel>();
    auto* record = n->AddComponent<HangmanRecord>();
    EXPECT_EQ(text->text(), u"Record <color=#3A42A0FF>0</color>");
    engine->prefs().SetInt("Hangman_MaxScore", 12);
    Frame();
    EXPECT_EQ(record->maxScore(), 0);  // the same language: no refresh, no read
    state.language = LanguageCode::RU;
    Frame();
    EXPECT_EQ(text->text(), u"Рекорд <color=#3A42A0FF>12</color>");
    EXPECT_EQ(text->font.name, "ru-plain");
    EXPECT_EQ(record->GetRawText(), u"Рекорд");
    ASSERT_EQ(text->Runs().size(), 2u);
    EXPECT_EQ(text->Runs()[1].text, u"12");
    EXPECT_EQ(text->Runs()[1].color, Color::Rgb(0x3A42A0));
}

namespace {
struct IntroCase {
    const char* device;
    int launched;
    const char* stored;
    const char16_t* title;
    const char16_t* premium;
    const char* font;
    // Keeps test names readable in listings.
    friend void PrintTo(const IntroCase& c, std::ostream* os) {
        *os << c.device << "/" << c.launched << "/" << (c.stored ? c.stored : "-");
    }
};

class Intro : public ::testing::TestWithParam<IntroCase> {};
}  // namespace

TEST_P(Intro, ShowsTheStoredOrDetectedLanguage) {
    const IntroCase& c = GetParam();
    auto engine = MakeHeadlessEngine({QUARTET_TEST_RESOURCES, std::nullopt, c.device});
    if (c.launched) engine->prefs().SetInt("Launched", c.launched);
    if (*c.stored) engine->prefs().SetString("Language", c.stored);
    auto before = engine->prefs().Dump();
    SceneNode* root = &engine->sceneRoot();
    auto* title = root->AddChild("Title")->AddComponent<TextLabel>();
    auto* premium = root->AddChild("Premium")->AddComponent<TextLabel>();
    SceneNode* introNode = root->AddChild("Intro");
    introNode->SetActive(false);
    auto* intro = introNode->AddComponent<TextsForIntro>();
    intro->title = title;
    intro->premium = premium;
    intro->normalFont = Font{"normal"};
    intro->russianFont = Font{"russian"};
    introNode->SetActive(true);
    EXPECT_EQ(title->text(), c.title);
    EXPECT_EQ(premium->text(), c.premium);
    EXPECT_EQ(title->font.name, c.font);
    EXPECT_EQ(premium->font.name, c.font);
    EXPECT_EQ(engine->prefs().Dump(), before);  // reads, never writes
}

INSTANTIATE_TEST_SUITE_P(
    Splash, Intro,
    ::testing::Values(
        IntroCase{"German", 0, "", u"Quartet", u"Vier klassische Spiele", "normal"},
        // Later runs: the stored language decides even when the device changed.
        IntroCase{"German", 1, "FR", u"Quartet", u"Quatre jeux classiques", "normal"},
        IntroCase{"English", 1, "RU", u"Quartet", u"Четыре классические игры", "russian"},
        // A first run ignores whatever "Language" holds.
        IntroCase{"Russian", 0, "IT", u"Quartet", u"Четыре классические игры", "russian"},
        // Not a member name: the device language stands in.
        IntroCase{"Italian", 1, "Klingon", u"Quartet", u"Quattro giochi classici", "normal"}),
    [](const ::testing::TestParamInfo<IntroCase>& p) {
        return std::string(p.param.device) + (p.param.launched ? "Launched" : "FirstRun") +
               std::to_string(p.index);
    });

TEST_F(Labels, ASecondEngineInTheProcessKeepsItsOwnLanguageAndClickSwitch) {
    auto other = MakeHeadlessEngine({QUARTET_TEST_RESOURCES, std::nullopt, "English"});
    engine->clickSoundsOn = [] { return false; };
    SceneNode* n = other->sceneRoot().AddChild("Label");
    n->AddComponent<TextLabel>();
    auto s = std::make_unique<SetText>();
    s->textCode = u"hello";
    auto* label = static_cast<SetText*>(n->AttachComponent(std::move(s)));
    other->Frame(1.0 / 60);
    // The fixture's language belongs to the first engine only.
    EXPECT_EQ(LanguageState::Current(*other), nullptr);
    EXPECT_NE(label->textComponent->text(), u"Hello");
    EXPECT_FALSE(other->clickSoundsOn);
}
