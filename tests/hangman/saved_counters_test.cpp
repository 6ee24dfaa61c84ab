// The round number, record and tutorial progress as a damaged or hostile preference file may
// hold them: each is brought into its range where it is read, and no win can overflow them.
#include <climits>

#include "hangman/hm_round_rules.h"
#include "hangman_world.h"

TEST(HangmanSavedCounters, ARoundAtTheTopOfTheRangeWinsWithoutOverflow) {
    // As the damaged file held them: both at the largest 32-bit number.
    HangmanWorld w({.curScore = INT_MAX, .maxScore = INT_MAX});
    w.EnterHangman({kBanana});
    EXPECT_EQ(w.hm().currentScore_, HM_Rules::kMaxRound);
    EXPECT_EQ(w.hm().maxScore_, HM_Rules::kMaxRound);
    w.PressAll(u"BAN");
    ASSERT_TRUE(w.hm().Success->activeSelf());
    EXPECT_EQ(w.hm().currentScore_, HM_Rules::kMaxRound);
    EXPECT_EQ(w.prefs().GetInt("Hangman_CurScore"), HM_Rules::kMaxRound);
    EXPECT_EQ(w.prefs().GetInt("Hangman_MaxScore"), HM_Rules::kMaxRound);
    EXPECT_FALSE(w.hm().banderinRecord->activeSelf());
}

TEST(HangmanSavedCounters, StoredValuesOutOfRangeAreBroughtIntoIt) {
    struct Case {
        int round, record, level;
        int wantRound, wantRecord, wantLevel;
    };
    const Case cases[] = {
        {0, -5, -3, 1, 0, 0},
        {INT_MIN, INT_MIN, INT_MIN, 1, 0, 0},
        {7, 9, 1, 7, 9, 1},
        {HM_Rules::kMaxRound + 1, INT_MAX, INT_MAX, HM_Rules::kMaxRound, HM_Rules::kMaxRound, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        HangmanWorld w({.curScore = c.round,
                        .maxScore = c.record,
                        .tutorialCompleted = 0,
                        .tutorialLevel = c.level});
        w.EnterHangman();
        EXPECT_EQ(w.hm().currentScore_, c.wantRound);
        EXPECT_EQ(w.hm().maxScore_, c.wantRecord);
        if (c.wantLevel >= 0) {
            EXPECT_FALSE(w.hm().tutorialCompleted_);
            EXPECT_EQ(w.hm().tutoriallevel_, c.wantLevel);
        } else {
            // Past the last tutorial word: the tutorial is over, not read past its end.
            EXPECT_TRUE(w.hm().tutorialCompleted_);
        }
        EXPECT_THAT(U8(w.Label("ScoreText")),
                    ::testing::HasSubstr(">" + std::to_string(c.wantRound) + "<"));
    }
}

TEST(HangmanSavedCounters, TheRulesNeverStepPastTheirRange) {
    EXPECT_EQ(HM_Rules::NextRound(1), 2);
    EXPECT_EQ(HM_Rules::NextRound(HM_Rules::kMaxRound - 1), HM_Rules::kMaxRound);
    EXPECT_EQ(HM_Rules::NextRound(HM_Rules::kMaxRound), HM_Rules::kMaxRound);
    EXPECT_EQ(HM_Rules::SavedRound(INT_MAX), HM_Rules::kMaxRound);
    EXPECT_EQ(HM_Rules::SavedRecord(-1), 0);
    EXPECT_EQ(HM_Rules::SavedTutorialLevel(-1), 0);
}
