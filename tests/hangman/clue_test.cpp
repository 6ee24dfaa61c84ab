// The clue button: which letter it plays, the count on the button and the no-clue sound.
#include "hangman_world.h"

TEST(HangmanClue, OneClueRevealsTheHiddenLetterNearestTheEndThenOnlySounds) {
    HangmanWorld w;
    w.EnterHangman({0});  // BANANA: the last slot is an A, there are three
    EXPECT_EQ(w.ClueCount(), u"1");
    w.Heard();
    w.Tap(w.ClueButton());
    EXPECT_EQ(w.Shown(), "_A_A_A");
    EXPECT_EQ(w.ClueCount(), u"0");
    EXPECT_EQ(w.hm().availableClues_, 0);
    EXPECT_TRUE(w.Key(u"A")->isUsed);
    EXPECT_TRUE(w.Key(u"A")->circulo()->activeSelf());
    // Unlike a press by the player, the key keeps its handler.
    EXPECT_GT(w.Key(u"A")->node().GetComponent<Button>()->ListenerCount(), 0u);
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"letter_right"});

    w.Tap(w.ClueButton());
    EXPECT_EQ(w.Heard(), std::vector<std::string>{"no_clue"});
    EXPECT_EQ(w.Shown(), "_A_A_A");
    EXPECT_EQ(w.ClueCount(), u"0");
    EXPECT_EQ(w.hm().lives_, 7);
}

TEST(HangmanClue, TheLastHiddenLetterByClueWinsTheRound) {
    HangmanWorld w;
    w.EnterHangman({0});
    w.PressAll(u"AN");
    w.Tap(w.ClueButton());
    EXPECT_EQ(w.Shown(), "BANANA");
    EXPECT_TRUE(w.hm().Success->activeSelf());
    EXPECT_EQ(w.hm().currentScore_, 2);
}

TEST(HangmanClue, AnAccentedLetterWithoutAKeyIsPlayedThroughItsBaseKey) {
    HangmanWorld w;
    w.EnterHangman({1});  // PURÉE: the last hidden letters are E and É
    w.Tap(w.ClueButton());
    EXPECT_EQ(w.Shown(), "___ÉE");
    EXPECT_TRUE(w.Key(u"E")->isUsed);
}

TEST(HangmanClue, ACharacterNoKeyRevealsSpendsTheClueAndNothingElse) {
    HangmanWorld w;
    w.EnterHangman({4});  // ROUTE 66: the digits have no key
    w.Tap(w.ClueButton());
    EXPECT_EQ(w.Shown(), "_____ __");
    EXPECT_EQ(w.hm().lives_, 7);
    EXPECT_EQ(w.hm().availableClues_, 0);
    EXPECT_EQ(w.ClueCount(), u"0");
}

TEST(HangmanClue, NoCluesAtStartAndTheCountComesBackEachRound) {
    {
        HangmanWorld w({}, [](HM_GameManager& hm) { hm.cluesAtStart = 0; });
        w.EnterHangman({0});
        EXPECT_EQ(w.ClueCount(), u"0");
        w.Heard();
        w.Tap(w.ClueButton());
        EXPECT_EQ(w.Heard(), std::vector<std::string>{"no_clue"});
        EXPECT_EQ(w.Shown(), "______");
    }
    HangmanWorld w({}, [](HM_GameManager& hm) { hm.cluesAtStart = 2; });
    w.EnterHangman({0});
    w.Tap(w.ClueButton());
    EXPECT_EQ(w.ClueCount(), u"1");
    w.PressAll(u"BCDFGHIJ");  // lost
    ASSERT_TRUE(w.hm().Fail->activeSelf());
    w.hm().RestartButtonPressed();
    w.Seconds(0.7);
    EXPECT_EQ(w.ClueCount(), u"2");
    EXPECT_EQ(w.hm().availableClues_, 2);
}
