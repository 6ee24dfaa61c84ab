// Hangman as a desktop player meets it: Escape and Enter, the wrong key that stays readable,
// the faint gallows before the first wrong letter, and result cards filled with or without the
// record banner.
#include "hangman/hm_drawing_outline.h"
#include "hangman_world.h"
#include "platform/widgets/layout.h"

namespace {
void Key(HangmanWorld& w, const char* name) {
    w.engine->input().Key(name);
    w.Frame();
}
bool OutlineShowing(HangmanWorld& w) {
    return w.hm().Game->GetComponentInChildren<HM_DrawingOutline>(true)->Showing();
}
// Space left above the first and below the last thing the column shows.
std::pair<float, float> Margins(SceneNode& column) {
    float top = 1e9f, bottom = -1e9f;
    for (SceneNode* c : column.Children())
        if (c->activeSelf()) {
            top = std::min(top, c->LocalRect().y);
            bottom = std::max(bottom, c->LocalRect().y + c->LocalRect().h);
        }
    return {top, column.LocalRect().h - bottom};
}
}  // namespace

TEST(HangmanKeys, EscapeClosesThePanelFirstThenGoesHome) {
    HangmanWorld w;
    w.EnterHangman({0});
    w.hm().SettingsButtonPressed();
    w.Seconds(0.7);
    ASSERT_TRUE(w.hm().Settings->activeSelf());
    Key(w, "Escape");
    EXPECT_EQ(w.hm().action(), HM_GameAction::CloseSettings);
    Key(w, "Escape");  // while the fade runs: nothing more
    w.Seconds(0.7);
    EXPECT_FALSE(w.hm().Settings->activeSelf());
    EXPECT_EQ(w.engine->scenes().current(), "Hangman");
    Key(w, "Escape");
    EXPECT_TRUE(w.hm().FadeIn->activeSelf());  // the home button's own fade
    w.Seconds(1.5);
    EXPECT_EQ(w.engine->scenes().current(), "Game");
}

TEST(HangmanKeys, EnterPressesTheMainButtonOfTheCardOnShowOnly) {
    HangmanWorld w;
    w.EnterHangman({0});  // BANANA
    Key(w, "Return");     // no card: nothing
    EXPECT_EQ(w.hm().action(), HM_GameAction::OpenSettings);
    w.PressAll(u"BAN");
    ASSERT_TRUE(w.hm().Success->activeSelf());
    w.engine->random().ScriptInts({1});
    Key(w, "Keypad Enter");
    EXPECT_EQ(w.hm().action(), HM_GameAction::NextLevel);
    w.Seconds(0.7);
    EXPECT_EQ(w.hm().currentScore_, 2);
    EXPECT_FALSE(w.hm().Success->activeSelf());

    w.PressAll(u"QWXYZJK");
    ASSERT_TRUE(w.hm().Fail->activeSelf());
    w.hm().SettingsButtonPressed();
    w.Seconds(0.7);
    Key(w, "Return");  // the panel is in the way
    EXPECT_EQ(w.hm().action(), HM_GameAction::OpenSettings);
    w.hm().CloseSettingsButtonPressed();
    w.Seconds(0.7);
    Key(w, "Return");
    EXPECT_EQ(w.hm().action(), HM_GameAction::Restart);
}

TEST(HangmanLooks, AWrongKeyKeepsItsLetterInSightUnderASmallCross) {
    HangmanWorld w;
    w.EnterHangman({0});
    HM_LetterButton* z = w.Key(u"Z");
    w.Press(u"Z");
    ASSERT_TRUE(z->cruz()->activeSelf());
    const Rect key = z->node().ScreenRect();
    const Rect cross = z->cruz()->Child("Cross")->ScreenRect();
    const Rect letter = z->node().Child("Text")->ScreenRect();
    // The cross sits in the corner, clear of the letter's middle; the letter is still drawn.
    EXPECT_LT(cross.w * cross.h, key.w * key.h / 3);
    EXPECT_FALSE(cross.Contains(letter.Center()));
    EXPECT_TRUE(z->node().Child("Text")->activeInHierarchy());
    EXPECT_EQ(z->node().Child("Text")->GetComponent<TextLabel>()->text(), u"Z");
}

TEST(HangmanLooks, TheFaintGallowsStandsUntilTheFirstWrongLetter) {
    HangmanWorld w;
    w.EnterHangman({0});
    EXPECT_TRUE(OutlineShowing(w));
    w.Press(u"A");  // right: it stays
    EXPECT_TRUE(OutlineShowing(w));
    w.Press(u"Z");
    EXPECT_FALSE(OutlineShowing(w));
    EXPECT_EQ(w.PartsShownCount(), 1);  // one part per wrong letter still

    // A round won before any wrong letter leaves the area to the closing animation.
    w.engine->random().ScriptInts({0});
    w.hm().NextLevelButtonPressed();
    w.Seconds(0.7);
    EXPECT_TRUE(OutlineShowing(w));
    w.PressAll(u"BAN");
    EXPECT_FALSE(OutlineShowing(w));
}

TEST(HangmanLooks, ResultCardsCentreWhatTheyShowWithAndWithoutTheRecord) {
    for (bool record : {true, false}) {
        HangmanWorld w({.curScore = 1, .maxScore = record ? 0 : 9});
        w.EnterHangman({0});
        w.PressAll(u"BAN");
        w.Frame();  // the column lays out at the end of the frame
        EXPECT_EQ(w.hm().banderinRecord->activeSelf(), record);
        SceneNode* column = w.hm().Success->Find("Card/Body");
        auto [top, bottom] = Margins(*column);
        EXPECT_NEAR(top, bottom, 1) << "record " << record;
        EXPECT_GT(top, 20) << "record " << record;
    }
}
