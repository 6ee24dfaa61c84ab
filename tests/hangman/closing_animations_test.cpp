// The closing animations: which one is drawn, what the drawing hides, the "animacion" values,
// the sounds each raises and the sound rules of their hooks.
#include <map>

#include "hangman/hm_closing_animations.h"
#include "hangman/hm_sonidos_animaciones.h"
#include "hangman_world.h"

namespace {
void Lose(HangmanWorld& w) {
    w.Press(u"B");
    w.PressAll(u"CDFGHIJ");  // MELON is the word: all wrong
    ASSERT_TRUE(w.hm().Fail->activeSelf());
}
bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
}  // namespace

TEST(HangmanClosing, TheFailDisplayDrawsAFailAnimation) {
    struct Case {
        int draw;
        const char* state;
        int value;
        bool gallowsStays;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {{0, "Piano", 5, true, {"hm_caida", "hm_piano"}},
                          {1, "Rayo", 6, true, {"hm_rayo"}},
                          {2, "Caida", 7, false, {"hm_caida"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        HangmanWorld w;
        w.EnterHangman({5});
        Lose(w);
        w.Heard();
        w.engine->random().ScriptInts({c.draw});
        w.Seconds(0.5);  // the display's animation asks for the closing one
        EXPECT_TRUE(w.hm().animationsObject->activeSelf());
        EXPECT_EQ(w.hm().animator->GetInteger("animacion"), c.value);
        EXPECT_EQ(w.hm().animator->currentState(), c.state);
        std::vector<bool> parts = w.PartsShown();
        EXPECT_EQ(parts[0], c.gallowsStays);
        for (size_t i = 1; i < parts.size(); ++i) EXPECT_FALSE(parts[i]) << i;
        EXPECT_TRUE(w.hm().animationsObject->Child("Figure")->activeSelf());
        w.Seconds(2.5);
        std::vector<std::string> heard = w.Heard();
        for (const std::string& s : c.sounds) EXPECT_TRUE(Contains(heard, s)) << s;
    }
}

TEST(HangmanClosing, TheSuccessDisplayDrawsAWinAnimation) {
    struct Case {
        int draw;
        const char* state;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {{0, "Hamaca", {"hm_hamaca"}},
                          {1, "Baile", {"hm_baile"}},
                          {2, "Selfie", {"hm_selfie"}},
                          {3, "Trofeo", {"hm_trofeo", "hm_selfie"}},
                          {4, "FuegosArtificiales", {"hm_fuegos"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        HangmanWorld w;
        w.EnterHangman({0});
        w.PressAll(u"BAN");  // no wrong letter: nothing of the drawing is shown
        w.Heard();
        w.engine->random().ScriptInts({c.draw});
        w.Seconds(0.5);
        EXPECT_EQ(w.hm().animator->GetInteger("animacion"), c.draw);
        EXPECT_EQ(w.hm().animator->currentState(), c.state);
        EXPECT_EQ(w.PartsShownCount(), 0);
        w.Seconds(2.5);
        std::vector<std::string> heard = w.Heard();
        for (const std::string& s : c.sounds) EXPECT_TRUE(Contains(heard, s)) << s;
    }
}

TEST(HangmanClosing, AWinKeepsTheGallowsAsItWas) {
    HangmanWorld w;
    w.EnterHangman({0});
    w.PressAll(u"ZYBAN");
    ASSERT_EQ(w.PartsShown()[1], true);
    w.Seconds(0.5);
    EXPECT_TRUE(w.PartsShown()[0]);
    EXPECT_FALSE(w.PartsShown()[1]);
}

TEST(HangmanClosing, EachAnimationIsDrawnAboutEquallyOften) {
    HangmanWorld w;
    w.EnterHangman({0});
    std::map<int, int> lose, win;
    for (int i = 0; i < 900; ++i) {
        w.hm().PlayFailAnimation();
        ++lose[w.hm().animator->GetInteger("animacion")];
        w.hm().PlayWinAnimation();
        ++win[w.hm().animator->GetInteger("animacion")];
    }
    ASSERT_EQ(lose.size(), 3u);
    for (auto [value, n] : lose) {
        EXPECT_TRUE(value >= 5 && value <= 7);
        EXPECT_NEAR(n, 300, 60) << value;
    }
    ASSERT_EQ(win.size(), 5u);
    for (auto [value, n] : win) {
        EXPECT_TRUE(value >= 0 && value <= 4);
        EXPECT_NEAR(n, 180, 50) << value;
    }
}

TEST(HangmanClosing, TheNextRoundPutsTheAnimationAwayAndSilencesIt) {
    HangmanWorld w;
    w.EnterHangman({0});
    w.PressAll(u"BAN");
    w.engine->random().ScriptInts({1});  // Baile, a looping tune
    w.Seconds(0.6);
    auto* sonidos = w.hm().animationsObject->GetComponent<HM_SonidosAnimaciones>();
    EXPECT_TRUE(sonidos->baile->IsPlaying());
    w.hm().NextLevelButtonPressed();
    w.Seconds(0.7);
    EXPECT_FALSE(w.hm().animationsObject->activeSelf());
    EXPECT_EQ(w.hm().animator->currentState(), "Idle");
    EXPECT_FALSE(sonidos->baile->IsPlaying());
}

TEST(HangmanClosing, SoundHooksFollowTheSwitchAndTheirRule) {
    HangmanWorld w;
    w.EnterHangman({0});
    w.hm().animationsObject->SetActive(true);
    auto* sonidos = w.hm().animationsObject->GetComponent<HM_SonidosAnimaciones>();
    w.Heard();
    w.gm().audioManager_->SetVolume(false);
    for (const char* hook :
         {"PlayPianoSound", "PlayHombreCaeSound", "PlayRayoSound", "PlayCaidaSound", "PlayPlaya",
          "PlayBaile", "PlayFlash", "PlayCohetes"})
        EXPECT_TRUE(sonidos->Invoke(hook)) << hook;
    EXPECT_TRUE(w.Heard().empty());

    w.gm().audioManager_->SetVolume(true);
    sonidos->PlayBaile();
    sonidos->PlayBaile();  // a tune already playing is not started again
    sonidos->PlayRayoSound();
    sonidos->PlayRayoSound();  // an effect starts again
    EXPECT_EQ(w.Heard(), (std::vector<std::string>{"hm_baile", "hm_rayo", "hm_rayo"}));
}
