// The Hangman scene's navigation: the settings panel behind a fade, a language change in the
// middle of a round, the pending action, home, links and the hooks of the Hangman family.
#include "hangman/hm_animation_functions.h"
#include "hangman/hm_language_flags.h"
#include "hangman/hm_scene_hooks.h"
#include "hangman/hm_settings.h"
#include "hangman_world.h"

namespace {
SceneNode* Flag(HangmanWorld& w, const char* language) {
    return w.hm().Settings->Find(std::string("CanvasSettings/FlagsPanel/") + language);
}
void OpenSettings(HangmanWorld& w) {
    w.Tap(*w.hm().Game->Find("CanvasConstantSize/SettingsButton"));
    w.Seconds(0.7);
}
void CloseSettings(HangmanWorld& w) {
    w.Tap(*w.hm().Settings->Find("CanvasConstantSize/CloseButton"));
    w.Seconds(0.7);
}
}  // namespace

TEST(HangmanNavigation, SettingsWithoutALanguageChangeKeepTheRoundAndSave) {
    HangmanWorld w;
    w.EnterHangman({0});
    w.PressAll(u"AZ");
    OpenSettings(w);
    ASSERT_TRUE(w.hm().Settings->activeSelf());
    EXPECT_EQ(w.hm().action(), HM_GameAction::OpenSettings);
    int saves = w.prefs().saves();
    CloseSettings(w);
    EXPECT_FALSE(w.hm().Settings->activeSelf());
    EXPECT_GT(w.prefs().saves(), saves);
    EXPECT_EQ(w.Shown(), "_A_A_A");
    EXPECT_EQ(w.hm().lives_, 6);
    EXPECT_TRUE(w.Key(u"Z")->isUsed);
}

TEST(HangmanNavigation, ALanguageChangeMidRoundStartsANewRoundInIt) {
    HangmanWorld w({.curScore = 3, .maxScore = 4});
    w.EnterHangman({0});
    w.Tap(w.ClueButton());
    ASSERT_EQ(w.hm().availableClues_, 0);
    OpenSettings(w);
    w.engine->random().ScriptInts({1});  // CAMELLO
    w.Tap(*Flag(w, "ES"));
    EXPECT_EQ(w.gm().language_, Texts::LanguageCode::ES);
    EXPECT_TRUE(Flag(w, "ES")->Child("Selector")->activeSelf());
    EXPECT_FALSE(Flag(w, "EN")->Child("Selector")->activeSelf());
    CloseSettings(w);
    EXPECT_EQ(w.hm().currentDictionary_->language_, Texts::LanguageCode::ES);
    EXPECT_EQ(w.hm().currentWord_->word_, u"CAMELLO");
    EXPECT_NE(w.Key(u"Ñ"), nullptr);
    EXPECT_EQ(w.hm().currentScore_, 3);
    EXPECT_EQ(w.hm().maxScore_, 4);
    EXPECT_EQ(w.hm().availableClues_, 1);
    EXPECT_EQ(w.Label("ScoreText"), u"Ronda <color=#3A42A0FF>3</color>");
    EXPECT_EQ(w.prefs().GetString("Language"), "ES");
}

TEST(HangmanNavigation, TheLastPressBeforeTheFadeEndsIsTheOneDone) {
    HangmanWorld w({.curScore = 5});
    w.EnterHangman({0});
    w.PressAll(u"BAN");
    w.hm().RestartButtonPressed();
    w.hm().NextLevelButtonPressed();
    w.Seconds(0.7);
    EXPECT_EQ(w.hm().action(), HM_GameAction::NextLevel);
    EXPECT_EQ(w.hm().currentScore_, 6);
}

TEST(HangmanNavigation, HomeFadesBackToTheMenu) {
    HangmanWorld w;
    w.EnterHangman({0});
    w.Tap(*w.hm().Game->Find("CanvasConstantSize/HomeButton"));
    w.Seconds(1);
    EXPECT_EQ(w.engine->scenes().current(), "Game");
    EXPECT_EQ(HM_GameManager::Instance.get(), nullptr);
}

TEST(HangmanNavigation, HooksOfTheHangmanFamily) {
    {
        HangmanWorld w;
        w.EnterHangman({0});
        w.hm().node().GetComponent<HM_ChangeScene>()->GoToMenu();
        w.Frame();
        EXPECT_EQ(w.engine->scenes().current(), "Game");
    }
    HangmanWorld w;
    w.EnterHangman({0});
    auto* hooks = w.hm().FadeIn->GetComponent<HM_AnimationFunctions>();
    EXPECT_EQ(hooks->sceneToGo, "Game");
    hooks->Invoke("GoToSceneWithName", std::string("Game"));
    w.Frame();
    EXPECT_EQ(w.engine->scenes().current(), "Game");
}

TEST(HangmanNavigation, LinksOpenTheManagersAddresses) {
    HangmanWorld w;
    w.EnterHangman({0});
    w.gm().moreGamesAndroid = "https://example.org/more";
    w.gm().rateAndroid = "https://example.org/rate";
    w.gm().facebookLink = "https://example.org/facebook";
    w.gm().instagramLink = "https://example.org/instagram";
    w.hm().MoreGamesButtonPressed();
    w.hm().RateButtonPressed();
    w.hm().PressFacebookButton();
    w.hm().PressInstagramButton();
    EXPECT_EQ(w.engine->device().openedLinks(),
              (std::vector<std::string>{w.gm().moreGamesAndroid, w.gm().rateAndroid,
                                        w.gm().facebookLink, w.gm().instagramLink}));
}

TEST(HangmanSettings, BothSoundMarkersOpenSilentlyInTheHangmanPanel) {
    HangmanWorld w({.sound = 0});
    w.EnterHangman({0});
    OpenSettings(w);
    auto* panel = w.hm().Settings->GetComponent<HM_Settings>();
    SceneNode* on = panel->YesButton->Child("Selector");
    SceneNode* off = panel->NoButton->Child("Selector");
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    w.Seconds(0.5);
    w.Heard();
    // The on-marker was muted at opening too, so turning sound on shows it silently.
    w.Tap(*panel->YesButton);
    w.Seconds(0.5);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_TRUE(w.gm().audioManager_->volume);
    EXPECT_EQ(w.prefs().GetInt("SoundAndMusic"), 1);
    for (const std::string& clip : w.Heard()) EXPECT_NE(clip, "marker_select");
    // Flags are the Hangman kind and carry their language's name.
    EXPECT_NE(Flag(w, "RU")->GetComponent<HM_LanguageFlags>(), nullptr);
}
