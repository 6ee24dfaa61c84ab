// The Word Search game through its scene: the grid by difficulty and language, dragging and the
// exact word check, re-finds, clues, the win with its locked buttons and gate, the settings,
// the back key and the faults of a damaged difficulty or a missing list.
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "wordsearch/ws_settings.h"
#include "wordsearch/ws_shuffle.h"
#include "ws_test_support.h"
#include "ws_world.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(WordSearchBoard, EachDifficultyGivesItsSideCellSizeAndDirections) {
    struct Case {
        int difficulty;
        const char* language;
        float side;
        std::vector<int> allowed;
    } cases[] = {
        {7, "EN", 0.68f, {0, 2}},
        {7, "RU", 0.66f, {0, 2}},
        {8, "EN", 0.59f, {0, 2, 4, 6}},
        {9, "EN", 0.53f, {0, 1, 2, 3, 4, 5, 6, 7}},
        {10, "RU", 0.46f, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        ThreadSafeRandom::ThisThreadsRandom().Seed(c.difficulty);
        WordSearchWorld w(c.difficulty, c.language);
        w.Enter();
        SCOPED_TRACE(std::to_string(c.difficulty) + c.language);
        EXPECT_EQ(w.ws().WSG->GRID_SIZE, c.difficulty);
        EXPECT_EQ(w.ws().gamePanel2->Children().size(),
                  static_cast<size_t>(c.difficulty * c.difficulty));
        auto* grid = w.ws().gamePanel2->GetComponent<GridLayout>();
        EXPECT_FLOAT_EQ(grid->cellSize.x, c.side * w.ws().parts().gridUnit);
        EXPECT_EQ(grid->columns, c.difficulty);
        ASSERT_FALSE(w.Placed().empty());
        EXPECT_LE(w.Placed().size(), 9u);
        EXPECT_EQ(w.ws().wordAmount_, static_cast<int>(w.Placed().size()));
        auto entries = w.Entries();
        ASSERT_EQ(entries.size(), w.Placed().size());
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& p = w.Placed()[i];
            EXPECT_EQ(entries[i]->GetComponent<TextLabel>()->text(), p.word_.word_);
            EXPECT_LT(p.word_.word_.size(), static_cast<size_t>(c.difficulty));
            EXPECT_THAT(c.allowed, ::testing::Contains(static_cast<int>(p.direction_)));
            // The grid shows each word's letters where the generator put them.
            auto cells = w.CellsOf(p);
            for (size_t k = 0; k < cells.size(); ++k)
                EXPECT_EQ(w.ws().letters_[cells[k].first][cells[k].second]->GetLetter(),
                          p.word_.word_[k]);
        }
        if (std::string(c.language) == "RU") {
            EXPECT_GE(w.Placed()[0].word_.word_[0], u'А');  // Cyrillic words
        }
    }
}

TEST(WordSearchDrag, AWordIsFoundFromEitherEndAndALineWithoutOneGoes) {
    ThreadSafeRandom::ThisThreadsRandom().Seed(11);
    WordSearchWorld w(9);
    w.Enter();
    const auto placed = w.Placed();
    ASSERT_GE(placed.size(), 3u);

    // Press and release on one cell: the line goes, nothing is ticked.
    auto first = w.CellsOf(placed[0]);
    w.DragThrough({first[0]});
    EXPECT_EQ(w.Lines(), 0);
    EXPECT_FALSE(w.ws().dragging);
    w.Heard();

    w.Find(placed[0]);
    EXPECT_EQ(w.ws().SolvedWords_, 1);
    EXPECT_TRUE(w.Ticked(w.Entries()[0]));
    EXPECT_EQ(w.Lines(), 1);
    EXPECT_THAT(w.Heard(), ElementsAre("ws_line", "ws_found"));
    w.Find(placed[1], true);  // from its last letter to its first
    EXPECT_EQ(w.ws().SolvedWords_, 2);
    EXPECT_EQ(w.Lines(), 2);
    EXPECT_EQ(w.ws().lineColorIndex_, 2);
    EXPECT_EQ(w.ws().lineOrderInLayer_, 3);

    // Found again: a second line in the next colour, no sound, the count stays.
    w.Heard();
    w.Find(placed[0]);
    EXPECT_EQ(w.ws().SolvedWords_, 2);
    EXPECT_EQ(w.Lines(), 3);
    EXPECT_EQ(w.ws().lineColorIndex_, 3);
    EXPECT_THAT(w.Heard(), ElementsAre("ws_line"));

    // A drag that stops short of a word's end matches nothing and its line goes on release.
    auto third = w.CellsOf(placed[2]);
    third.pop_back();
    w.DragThrough(third);
    EXPECT_EQ(w.Lines(), 3);
    EXPECT_FALSE(w.Ticked(w.Entries()[2]));
}

TEST(WordSearchDrag, TheEndStaysOnTheLastCellInLineAndBackwardsNeedsItsFlag) {
    struct Case {
        int difficulty;
        bool backwardsFound;
    } cases[] = {{7, false}, {9, true}};
    for (const Case& c : cases) {
        ThreadSafeRandom::ThisThreadsRandom().Seed(5);
        WordSearchWorld w(c.difficulty);
        w.Enter();
        // Turn the first word into the reverse of the first five letters of row 0, so that
        // only a right-to-left reading of those cells spells it.
        std::u16string run;
        for (int col = 0; col < 5; ++col) run += w.ws().letters_[0][col]->GetLetter();
        std::u16string reversed(run.rbegin(), run.rend());
        if (reversed == run) continue;  // a palindrome says nothing here
        w.ws().WSG->wordList_.insert(
            w.ws().WSG->wordList_.begin(),
            {WS_Dictionaries::Word(reversed, u"S"), {0, 4}, Directions::LEFT});
        w.Entries()[0]->GetComponent<TextLabel>()->SetText(reversed);

        w.engine->input().PointerDown(w.Centre(0, 0));
        w.Frame();
        w.engine->input().PointerMove(w.Centre(0, 2));
        w.Frame();
        w.engine->input().PointerMove(w.Centre(1, 4));  // not in line: the end stays
        w.Frame();
        auto* line = w.ws().currentLine_->GetComponent<WS_LineBehavior>();
        EXPECT_EQ(line->endPointPosition_->col_, 2);
        w.engine->input().PointerMove(w.Centre(0, 4));
        w.Frame();
        w.engine->input().PointerUp(w.Centre(0, 4));
        w.Frame();
        EXPECT_EQ(w.Ticked(w.Entries()[0]), c.backwardsFound) << c.difficulty;
        EXPECT_EQ(w.Lines(), c.backwardsFound ? 1 : 0);
    }
}

TEST(WordSearchWin, TheLastWordWinsLocksTheButtonsAndOpensTheGateOnce) {
    ThreadSafeRandom::ThisThreadsRandom().Seed(3);
    WordSearchWorld w(8);
    w.Enter();
    const auto placed = w.Placed();
    for (size_t i = 0; i + 1 < placed.size(); ++i) w.Find(placed[i], i % 2 == 1);
    EXPECT_FALSE(w.ws().InWinScene);
    int colour = w.ws().lineColorIndex_;
    w.Find(placed.back());
    EXPECT_TRUE(w.ws().InWinScene);
    EXPECT_TRUE(w.Showing(w.ws().WinScene));
    EXPECT_EQ(w.ws().lineColorIndex_, colour);  // the winning word does not advance it
    for (Button* b : {w.ws().InGameHomeButton.get(), w.ws().InGameRestartButton.get(),
                      w.ws().InGameSettingButton.get(), w.ws().ClueButton.get()})
        EXPECT_FALSE(b->interactable);
    int lines = w.Lines();
    w.ws().PressLetter(0, 0);  // no line while the win shows
    EXPECT_EQ(w.Lines(), lines);

    w.ws().PressNextLevelButton();  // before the animation opens the gate
    EXPECT_FALSE(w.Showing(w.ws().FadeInOut));
    w.Seconds(1);
    ASSERT_TRUE(w.ws().CanPressNextButton);
    w.ws().PressNextLevelButton();
    w.ws().PressNextLevelButton();
    EXPECT_FALSE(w.ws().CanPressNextButton);
    EXPECT_TRUE(w.Showing(w.ws().FadeInOut));
    w.Seconds(1);
    EXPECT_FALSE(w.ws().InWinScene);
    EXPECT_EQ(w.ws().SolvedWords_, 0);
    EXPECT_EQ(w.Lines(), 0);
    EXPECT_TRUE(w.ws().ClueButton->interactable);
}

TEST(WordSearchClues, AClueSolvesTheFirstUnfoundWordAndASecondOnlySounds) {
    ThreadSafeRandom::ThisThreadsRandom().Seed(9);
    WordSearchWorld w(9);
    w.Enter();
    const auto placed = w.Placed();
    w.Find(placed[0]);
    w.Heard();
    EXPECT_EQ(w.ws().parts().clueCountLabel->text(), u"1");
    w.ws().PressClueButton();
    EXPECT_TRUE(w.Ticked(w.Entries()[1]));
    EXPECT_EQ(w.ws().SolvedWords_, 2);
    EXPECT_EQ(w.ws().parts().clueCountLabel->text(), u"0");
    EXPECT_FALSE(w.ws().dragging);
    EXPECT_EQ(w.Lines(), 2);
    EXPECT_THAT(w.Heard(), ElementsAre("ws_clue", "ws_found"));  // at once, as the clue acts
    w.ws().PressClueButton();
    EXPECT_THAT(w.Heard(), ElementsAre("no_clue"));
    EXPECT_EQ(w.ws().SolvedWords_, 2);

    // A restart gives the clue back; a clue on the last unfound word wins.
    w.ws().PressRestartButton();
    w.Frame();
    EXPECT_EQ(w.ws().parts().clueCountLabel->text(), u"1");
    const auto fresh = w.Placed();
    for (size_t i = 0; i + 1 < fresh.size(); ++i) w.Find(fresh[i]);
    w.ws().PressClueButton();
    EXPECT_TRUE(w.ws().InWinScene);
}

TEST(WordSearchSettings, EitherChangeStartsANewGridWhenThePanelCloses) {
    ThreadSafeRandom::ThisThreadsRandom().Seed(4);
    WordSearchWorld w(8);
    w.Enter();
    auto* settings = w.ws().Settings->GetComponent<WS_Settings>();
    auto reopen = [&] {
        w.ws().PressSettingsButton();
        w.Seconds(1);
    };
    auto close = [&] {
        w.ws().PressCloseSettingsButton();
        w.Seconds(1);
    };
    const auto* before = w.ws().WSG.get();
    reopen();
    EXPECT_TRUE(settings->easyButton->Child("Selector")->activeSelf());
    close();
    EXPECT_EQ(w.ws().WSG.get(), before);  // nothing changed: the same grid

    reopen();
    settings->hardButton->GetComponent<Button>()->Press();
    EXPECT_EQ(w.engine->prefs().GetInt("WordSearch_Difficulty"), 10);
    EXPECT_EQ(w.ws().WSG.get(), before);  // not before the panel closes
    close();
    EXPECT_EQ(w.ws().WSG->GRID_SIZE, 10);

    reopen();
    settings->PressLanguageButton(Texts::LanguageCode::RU);
    close();
    EXPECT_EQ(w.ws().currentDictionary_->language_, Texts::LanguageCode::RU);
    EXPECT_GE(w.Placed()[0].word_.word_[0], u'А');
    auto* grid = w.ws().gamePanel2->GetComponent<GridLayout>();
    EXPECT_FLOAT_EQ(grid->cellSize.x, 0.46f * w.ws().parts().gridUnit);
}

TEST(WordSearchKeys, EscapeClosesThePanelFirstThenGoesHome) {
    WordSearchWorld w;
    w.Enter();
    w.ws().PressSettingsButton();
    w.Seconds(1);
    w.engine->input().Key("Escape");
    w.Frame();
    EXPECT_FALSE(w.Showing(w.ws().FadeIn));
    w.Seconds(1);
    EXPECT_FALSE(w.Showing(w.ws().Settings));
    w.engine->input().Key("Escape");
    w.Frame();
    EXPECT_TRUE(w.Showing(w.ws().FadeIn));
}

TEST(WordSearchFaults, ADamagedDifficultyPlaysEasyAndAMissingListPlaysEnglish) {
    for (int stored : {0, 6, 11}) {
        WordSearchWorld w(stored);
        w.Enter();
        EXPECT_EQ(w.ws().difficulty_, WS_GameDifficulty::Easy) << stored;
        EXPECT_EQ(LinesMentioning(w.engine->log().Lines(), "playing Easy"), 1);
    }
    // A language without a list on the first set-up: English, with one line; later set-ups keep
    // it without another line.
    WordSearchWorld w(8, "FR", QUARTET_TEST_FIXTURES "/wordsearch");
    w.Enter();
    ASSERT_NE(w.ws().currentDictionary_, nullptr);
    EXPECT_EQ(w.ws().currentDictionary_->language_, Texts::LanguageCode::EN);
    EXPECT_EQ(LinesMentioning(w.engine->log().Lines(), "no word list for FR"), 1);
    w.ws().PressRestartButton();
    EXPECT_EQ(w.ws().currentDictionary_->language_, Texts::LanguageCode::EN);
    EXPECT_EQ(LinesMentioning(w.engine->log().Lines(), "no word list for FR"), 1);
}
