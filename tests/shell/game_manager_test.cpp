// The application manager's creation: single instance, first-launch reset, loading, fonts,
// language changes and the 30-line debug log.
#include <gmock/gmock.h>

#include "shell/debug_log.h"
#include "shell_test_support.h"

using ::testing::ElementsAre;
using Texts::LanguageCode;

TEST(GameManagerCreation, FirstLaunchOnPortugueseDeviceStoresTheNineDefaults) {
    MenuWorld w("Portuguese");
    w.Load("Game");
    ASSERT_EQ(w.prefs->saved.size(), 1u);
    EXPECT_EQ(w.prefs->saved[0], nlohmann::json::parse(R"({
        "Launched": 1, "SoundAndMusic": 1, "Language": "PT", "Hangman_MaxScore": 0,
        "Hangman_CurScore": 1, "Hangman_TutorialCompleted": 0, "Hangman_TutorialLevel": 0,
        "WordSearch_Difficulty": 8, "Sudoku_Difficulty": 1})"));
    GameManager* gm = w.gm();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->language_, LanguageCode::PT);
    EXPECT_TRUE(gm->audioManager_->volume);
    EXPECT_EQ(gm->GetFont().name, "fonts/Quicksand-Bold");
    EXPECT_EQ(gm->GetProFont().name, "fonts/Comfortaa-Bold");
    EXPECT_TRUE(w.engine->device().screenKeptOn());
    EXPECT_TRUE(w.engine->SurvivesSceneChanges(&gm->node()));
    EXPECT_TRUE(gm->InitialFadeOut->activeSelf());
}

TEST(GameManagerCreation, UnknownDeviceLanguageStoresEnglish) {
    MenuWorld w("Japanese");
    w.Load("Game");
    EXPECT_EQ(w.prefs->GetString("Language"), "EN");
    EXPECT_EQ(w.gm()->language_, LanguageCode::EN);
}

TEST(GameManagerCreation, LaterLaunchOnlyReads) {
    MenuWorld w("Portuguese");
    w.Launched("IT");
    w.prefs->SetInt("Hangman_MaxScore", 7);
    auto before = w.prefs->Dump();
    w.Load("Game");
    EXPECT_TRUE(w.prefs->saved.empty());
    EXPECT_EQ(w.prefs->Dump(), before);
    EXPECT_EQ(w.gm()->language_, LanguageCode::IT);
}

TEST(GameManagerCreation, StoredRussianSelectsBothRussianFonts) {
    MenuWorld w;
    w.Launched("RU");
    w.Load("Game");
    EXPECT_EQ(w.gm()->GetFont().name, "fonts/OpenSans-SemiBold");
    EXPECT_EQ(w.gm()->GetProFont().name, "fonts/Comfortaa-Bold");
}

TEST(GameManagerCreation, OnlyExactlyOneMeansSoundOn) {
    for (int stored : {1, 2, 0, -1}) {
        MenuWorld w;
        w.Launched("EN", stored);
        w.Load("Game");
        AudioManager& audio = *w.gm()->audioManager_;
        EXPECT_EQ(audio.volume, stored == 1) << stored;
        EXPECT_EQ(audio.fxSource->volume(), stored == 1 ? 1.0f : 0.0f) << stored;
        EXPECT_EQ(audio.musicSource->volume(), stored == 1 ? 1.0f : 0.0f) << stored;
    }
}

TEST(GameManagerCreation, StoredTextThatIsNoLanguageFallsBackToTheDevice) {
    MenuWorld w("German");
    w.Launched("Deutsch");
    w.Load("Game");
    EXPECT_EQ(w.gm()->language_, LanguageCode::DE);
    EXPECT_EQ(w.prefs->GetString("Language"), "Deutsch");  // left as it is
    EXPECT_THAT(w.engine->log().TakeLines(),
                ::testing::Contains(::testing::HasSubstr("\"Deutsch\" is not a language code")));
}

TEST(GameManagerCreation, ReenteringTheMenuKeepsTheFirstManager) {
    MenuWorld w("English", {"Hangman"});
    w.Load("Game");
    GameManager* first = w.gm();
    first->SetLanguage(LanguageCode::DE);
    first->action_ = GameAction::OpenTicTacToe;
    first->audioManager_->SetVolume(false);
    w.Seconds(1);
    w.Load("Hangman");
    EXPECT_EQ(w.gm(), first);
    // Were the copy to read anything, it would take this for a first launch and reset.
    w.prefs->DeleteKey("Launched");
    w.prefs->SetString("Language", "FR");
    w.Load("Game");
    EXPECT_EQ(w.gm(), first);
    EXPECT_EQ(first->language_, LanguageCode::DE);
    EXPECT_EQ(first->action_, GameAction::OpenTicTacToe);
    EXPECT_FALSE(first->audioManager_->volume);
    EXPECT_TRUE(w.prefs->saved.size() == 1 && !w.prefs->HasKey("Launched"));
    EXPECT_EQ(w.engine->FindComponents<GameManager>(true).size(), 1u);
    EXPECT_EQ(w.engine->FindComponents<GameTextsContainer>(true).size(), 1u);
    EXPECT_EQ(w.engine->sceneRoot().Child("GameManager"), nullptr);
}

TEST(GameManagerLanguage, SetLanguageSwitchesFontsAndWritesWithoutSaving) {
    MenuWorld w;
    w.Launched("FR");
    w.Load("Game");
    GameManager* gm = w.gm();
    gm->SetLanguage(LanguageCode::RU);
    EXPECT_EQ(gm->GetFont().name, "fonts/OpenSans-SemiBold");
    EXPECT_EQ(w.prefs->GetString("Language"), "RU");
    gm->SetLanguage(LanguageCode::DE);
    EXPECT_EQ(gm->language_, LanguageCode::DE);
    EXPECT_EQ(gm->GetFont().name, "fonts/Quicksand-Bold");
    EXPECT_EQ(gm->GetProFont().name, "fonts/Comfortaa-Bold");
    EXPECT_EQ(w.prefs->GetString("Language"), "DE");
    EXPECT_TRUE(w.prefs->saved.empty());
}

TEST(DebugLog, HoldsThirtyLinesAndTheThirtyFirstStandsAlone) {
    TextLabel label;
    int32_t lines = 0;
    for (int i = 1; i <= 30; ++i) AppendDebugLine(true, &label, lines, "line " + std::to_string(i));
    EXPECT_EQ(lines, 30);
    EXPECT_EQ(std::count(label.text().begin(), label.text().end(), u'\n'), 30);
    EXPECT_TRUE(label.text().starts_with(u"line 1\nline 2\n"));
    AppendDebugLine(true, &label, lines, std::string_view("line 31"));
    EXPECT_EQ(label.text(), u"line 31\n");
    EXPECT_EQ(lines, 1);
}

TEST(DebugLog, OffChangesNothing) {
    TextLabel label;
    label.SetText(u"as set");
    int32_t lines = 0;
    for (int i = 0; i < 40; ++i) AppendDebugLine(false, &label, lines, std::u16string_view(u"x"));
    EXPECT_EQ(label.text(), u"as set");
    EXPECT_EQ(lines, 0);
}

TEST(DebugLog, ManagerWritesToTheTextChildOfItsDebugObject) {
    MenuWorld w;
    w.Load("Game");
    GameManager* gm = w.gm();
    ASSERT_NE(gm->debugText_.get(), nullptr);
    EXPECT_EQ(gm->debugText_.get(), gm->DebugObject->Child("Text")->GetComponent<TextLabel>());
    gm->DebugPrint("ignored while off");
    EXPECT_EQ(gm->debugLines_, 0);
    gm->activateDebugTexts = true;
    gm->DebugPrint("hello");
    EXPECT_EQ(gm->debugText_->text(), u"hello\n");
}
