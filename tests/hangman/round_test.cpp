// A Hangman round through the real scene: revealing, lives and the drawing, winning and losing,
// the round number and record, the tutorial and the word draw.
#include "hangman_world.h"

TEST(HangmanRound, StartsWithSlotsLastCharacterFirstAndTheSubject) {
    HangmanWorld w;
    w.EnterHangman({kHotDog});
    EXPECT_EQ(w.Shown(), "___-___");  // the hyphen shows from the start
    ASSERT_EQ(w.hm().wordLetters_.size(), 7u);
    EXPECT_EQ(w.hm().wordLetters_.front()->GetComponent<HM_Letter>()->letter_, u"G");
    // The word panel lays the first-created slot at the end, so the word reads in order.
    EXPECT_GT(w.Slots().back()->node().ScreenRect().x, w.Slots().front()->node().ScreenRect().x);
    EXPECT_EQ(w.Label("ThemeText"), u"Snacks");
    EXPECT_EQ(w.Label("ScoreText"), u"Round <color=#3A42A0FF>1</color>");
    EXPECT_EQ(w.Label("RecordText"), u"Record <color=#3A42A0FF>0</color>");
    EXPECT_EQ(w.hm().lives_, 7);
    EXPECT_EQ(w.PartsShownCount(), 0);
    // A character shown from the start is resolved and has no underline.
    HM_Letter* hyphen = w.Slots()[3];
    EXPECT_TRUE(hyphen->resolved());
    EXPECT_FALSE(hyphen->node().Child("Line")->GetComponent<Picture>()->enabled());
    EXPECT_TRUE(w.Slots()[0]->node().Child("Line")->GetComponent<Picture>()->enabled());
}

TEST(HangmanRound, RepeatedLetterRevealsEverySlotAndCostsNothing) {
    HangmanWorld w;
    w.EnterHangman({kBanana});
    w.Press(u"A");
    EXPECT_EQ(w.Shown(), "_A_A_A");
    EXPECT_EQ(w.hm().lives_, 7);
    EXPECT_TRUE(w.Key(u"A")->circulo()->activeSelf());
    EXPECT_FALSE(w.Key(u"A")->cruz()->activeSelf());
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"letter_right"});
}

TEST(HangmanRound, WrongLettersDrawThePartsInOrderAndTheLastOneLoses) {
    // The drawing of the scene has seven parts; with one taken away it has six.
    for (int parts : {7, 6}) {
        SCOPED_TRACE(parts);
        HangmanWorld w({}, [parts](HM_GameManager& hm) {
            hm.hangmanParts.resize(static_cast<size_t>(parts));
        });
        w.EnterHangman({kMelon});
        const std::u16string wrong = u"ABCDFGHIJ";
        for (int i = 0; i < parts - 1; ++i) w.Press(wrong.substr(static_cast<size_t>(i), 1));
        EXPECT_EQ(w.hm().lives_, 1);
        EXPECT_EQ(w.PartsShownCount(), parts - 1);
        EXPECT_FALSE(w.PartsShown().back());
        EXPECT_TRUE(w.hm().RoundInPlay());
        w.Press(wrong.substr(static_cast<size_t>(parts - 1), 1));
        EXPECT_EQ(w.hm().lives_, 0);
        EXPECT_TRUE(w.PartsShown().back());
        EXPECT_TRUE(w.hm().Fail->activeSelf());
        EXPECT_FALSE(w.hm().Success->activeSelf());
        // The rest of the word in red, still unresolved.
        EXPECT_EQ(w.Shown(), "MELON");
        EXPECT_EQ(w.Red(), "MELON");
        for (HM_Letter* l : w.Slots()) EXPECT_FALSE(l->resolved());
    }
}

TEST(HangmanRound, AccentedLettersFollowTheirBaseKeyOnlyWithoutAKeyOfTheirOwn) {
    {
        HangmanWorld en;
        en.EnterHangman({kPuree});
        en.Press(u"E");  // the alphabet has no É: E reveals both
        EXPECT_EQ(en.Shown(), "___ÉE");
        EXPECT_EQ(en.hm().lives_, 7);
    }
    // One world at a time: the application manager is one per program.
    HangmanWorld es({.language = "ES"});
    es.EnterHangman({0});  // PIÑATA
    es.Press(u"N");        // Ñ has its own key: N is wrong here
    EXPECT_EQ(es.Shown(), "______");
    EXPECT_EQ(es.hm().lives_, 6);
    es.Press(u"Ñ");
    EXPECT_EQ(es.Shown(), "__Ñ___");
}

TEST(HangmanRound, WinRaisesTheRoundAndTheRecordAndSavesThem) {
    struct Case {
        int round, record;
        int newRound, newRecord;
        bool banner;
    };
    const Case cases[] = {{1, 0, 2, 2, true}, {4, 5, 5, 5, false}, {5, 5, 6, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        HangmanWorld w({.curScore = c.round, .maxScore = c.record});
        w.EnterHangman({kBanana});
        int saves = w.prefs().saves();
        w.PressAll(u"BAN");
        EXPECT_TRUE(w.hm().Success->activeSelf());
        EXPECT_FALSE(w.hm().RoundInPlay());
        EXPECT_EQ(w.hm().currentScore_, c.newRound);
        EXPECT_EQ(w.hm().maxScore_, c.newRecord);
        EXPECT_EQ(w.hm().banderinRecord->activeSelf(), c.banner);
        EXPECT_EQ(w.prefs().GetInt("Hangman_CurScore"), c.newRound);
        EXPECT_EQ(w.prefs().GetInt("Hangman_MaxScore"), c.newRecord);
        EXPECT_GT(w.prefs().saves(), saves);
        // The labels keep the old numbers until the next round starts.
        EXPECT_EQ(w.Label("ScoreText"),
                  u"Round <color=#3A42A0FF>" + Unicode::Number(c.round) + u"</color>");
        w.hm().NextLevelButtonPressed();
        w.Seconds(0.7);
        EXPECT_TRUE(w.hm().RoundInPlay());
        EXPECT_EQ(w.Label("ScoreText"),
                  u"Round <color=#3A42A0FF>" + Unicode::Number(c.newRound) + u"</color>");
        EXPECT_EQ(w.Label("RecordText"),
                  u"Record <color=#3A42A0FF>" + Unicode::Number(c.newRecord) + u"</color>");
    }
}

TEST(HangmanRound, LossKeepsTheRoundRestartSetsItToOne) {
    HangmanWorld w({.curScore = 4, .maxScore = 6});
    w.EnterHangman({kMelon});
    w.PressAll(u"ABCDFGH");
    ASSERT_TRUE(w.hm().Fail->activeSelf());
    EXPECT_EQ(w.hm().currentScore_, 4);
    EXPECT_EQ(w.prefs().GetInt("Hangman_CurScore"), 4);

    // Leaving after the loss and coming back resumes at the same round.
    w.Load("Game");
    w.EnterHangman({kBanana});
    EXPECT_EQ(w.hm().currentScore_, 4);
    EXPECT_EQ(w.Label("ScoreText"), u"Round <color=#3A42A0FF>4</color>");

    int saves = w.prefs().saves();
    w.hm().RestartButtonPressed();
    w.Seconds(0.7);
    EXPECT_EQ(w.hm().currentScore_, 1);
    EXPECT_EQ(w.hm().maxScore_, 6);
    EXPECT_EQ(w.prefs().GetInt("Hangman_CurScore"), 1);
    EXPECT_GT(w.prefs().saves(), saves);
    EXPECT_EQ(w.Label("ScoreText"), u"Round <color=#3A42A0FF>1</color>");
}

TEST(HangmanRound, NoPressReachesARoundThatHasEnded) {
    HangmanWorld w;
    w.EnterHangman({kBanana});
    w.PressAll(u"BAN");
    ASSERT_TRUE(w.hm().Success->activeSelf());
    w.Seconds(1);
    int round = w.hm().currentScore_;
    // The display stands over the keyboard and the clue: taps land on it.
    w.Press(u"Z");
    w.Tap(w.ClueButton());
    w.Type("z");
    EXPECT_FALSE(w.Key(u"Z")->isUsed);
    EXPECT_EQ(w.hm().availableClues_, 1);
    EXPECT_EQ(w.hm().currentScore_, round);
    EXPECT_EQ(w.hm().lives_, 7);
}

TEST(HangmanRound, TwoWordsInARowNeverShareASubject) {
    HangmanWorld w;
    // First BANANA (Fruit); the next draws PURÉE and MELON (Fruit again) before HOT-DOG.
    w.EnterHangman({kBanana});
    w.engine->random().ScriptInts({kPuree, kMelon, kHotDog});
    w.hm().NextLevelButtonPressed();
    w.Seconds(0.7);
    EXPECT_EQ(w.hm().currentWord_->word_, u"HOT-DOG");
    EXPECT_EQ(w.Label("ThemeText"), u"Snacks");
    // Unscripted, over many rounds.
    for (int i = 0; i < 40; ++i) {
        std::u16string before = w.hm().currentWord_->subject_;
        w.hm().InitGame();
        EXPECT_NE(w.hm().currentWord_->subject_, before);
    }
}

TEST(HangmanRound, TutorialWordsComeInListOrderEvenWhenLost) {
    HangmanWorld w({.tutorialCompleted = 0, .tutorialLevel = 0});
    w.EnterHangman();
    EXPECT_EQ(w.hm().maxTutorialLevel_, 2);
    EXPECT_EQ(w.hm().currentWord_->word_, u"HELLO");
    SceneNode* hint = w.hm().Game->Find("CanvasConstantSize/TutorialHint/Text");
    EXPECT_TRUE(hint->activeSelf());
    w.PressAll(u"HELO");  // won
    EXPECT_EQ(w.prefs().GetInt("Hangman_TutorialLevel"), 1);
    w.hm().NextLevelButtonPressed();
    w.Seconds(0.7);
    EXPECT_EQ(w.hm().currentWord_->word_, u"SMILE");
    w.PressAll(u"ABCDFGH");  // lost
    ASSERT_TRUE(w.hm().Fail->activeSelf());
    EXPECT_EQ(w.prefs().GetInt("Hangman_TutorialLevel"), 2);
    EXPECT_EQ(w.prefs().GetInt("Hangman_TutorialCompleted"), 0);
    w.hm().RestartButtonPressed();
    w.Seconds(0.7);
    EXPECT_EQ(w.hm().currentWord_->word_, u"HAPPY");
    w.PressAll(u"HAPY");
    EXPECT_TRUE(w.hm().tutorialCompleted_);
    EXPECT_EQ(w.prefs().GetInt("Hangman_TutorialCompleted"), 1);
    EXPECT_EQ(w.prefs().GetInt("Hangman_TutorialLevel"), 3);
    // The fourth round draws from the normal list.
    w.engine->random().ScriptInts({kRoute66});
    w.hm().NextLevelButtonPressed();
    w.Seconds(0.7);
    EXPECT_EQ(w.hm().currentWord_->word_, u"ROUTE 66");
    EXPECT_FALSE(hint->activeSelf());
}

TEST(HangmanRound, SavedTutorialProgressIsResumed) {
    HangmanWorld w({.tutorialCompleted = 0, .tutorialLevel = 2});
    w.EnterHangman();
    EXPECT_EQ(w.hm().currentWord_->word_, u"HAPPY");
    EXPECT_EQ(w.hm().tutoriallevel_, 2);
}
