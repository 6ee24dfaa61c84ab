// Word lists that would stall or break a round: a single subject, a missing or empty list, a
// short tutorial list, no tutorial lists at all. Each is played through soundly.
#include <fstream>

#include "hangman/hm_dictionary_loader.h"
#include "hangman_world.h"

namespace {
// A line counts once however often it holds the text, so an expected result of 1 means exactly one
// log line and also catches a message repeated each round.
int LinesMentioning(const std::vector<std::string>& lines, const std::string& what) {
    int n = 0;
    for (const std::string& l : lines) n += l.find(what) != std::string::npos;
    return n;
}

// A resource folder of its own holding just the lists given.
struct TempResources {
    // Declare this before the HangmanWorld that reads from it: locals are destroyed in reverse
    // order, so the folder then outlives the engine. The path depends on the name alone, so two
    // live instances must not share one.
    std::filesystem::path root;
    explicit TempResources(const std::string& name) {
        root = std::filesystem::temp_directory_path() / ("quartet_hangman_" + name);
        // Clears what an aborted earlier run may have left, since a stray list would change which
        // lists the test sees.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "HangmanDictionaries");
        std::filesystem::copy(QUARTET_TEST_FIXTURES "/hangman/Texts.csv", root / "Texts.csv");
    }
    ~TempResources() { std::filesystem::remove_all(root); }
    // Creates the parent folder on demand, because the constructor makes only HangmanDictionaries;
    // without a Write there, HangmanTutorials does not exist at all. The temporary stream closes
    // at the end of the statement, so the file is complete before any world reads it.
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << text;
    }
};
}  // namespace

// With a single subject, the rule that two words in a row never share one cannot be met, and
// redrawing until the subject differs would never end. The draws are unscripted, so the checks
// look at the subject and not at a particular word.
TEST(HangmanFaults, AListOfOneSubjectStillGivesANewWordEachRound) {
    HangmanWorld w({.language = "DE"});  // KATZE and PFERD, both animals
    w.EnterHangman();
    EXPECT_EQ(w.hm().currentWord_->subject_, u"Tiere");
    for (int i = 0; i < 5; ++i) {
        w.hm().NextLevelButtonPressed();
        w.Seconds(0.7);
        EXPECT_EQ(w.hm().currentWord_->subject_, u"Tiere");
    }
}

TEST(HangmanFaults, AMissingOrEmptyListPlaysTheEnglishOneWithOneLogLine) {
    // No FR list at all; the IT list loses every word to the length filter.
    for (const std::string language : {"FR", "IT"}) {
        SCOPED_TRACE(language);
        HangmanWorld w({.language = language});
        w.EnterHangman({0});
        EXPECT_EQ(w.hm().currentDictionary_->language_, Texts::LanguageCode::EN);
        EXPECT_EQ(w.hm().currentWord_->word_, u"BANANA");
        EXPECT_EQ(w.hm().lives_, 7);
        // A second round is started before the log is read, so the count of one covers both
        // rounds: the fallback to English is reported once, not at every draw.
        w.hm().NextLevelButtonPressed();
        w.Seconds(0.7);
        EXPECT_EQ(LinesMentioning(w.engine->log().TakeLines(), "no word list for " + language), 1);
    }
}

// Level 1 is the second word of the list. МАМА! is won with М and А alone, as the exclamation mark
// needs no key.
TEST(HangmanFaults, ATutorialListShorterThanTheFirstEndsTheTutorial) {
    // The first tutorial list (EN) has three words, the Russian one two.
    HangmanWorld w({.language = "RU", .tutorialCompleted = 0, .tutorialLevel = 1});
    w.EnterHangman();
    EXPECT_EQ(w.hm().currentWord_->word_, u"МАМА!");
    w.PressAll(u"М");
    w.Press(u"А");
    ASSERT_TRUE(w.hm().Success->activeSelf());
    // The win moves the level from 1 to 2. That is still a valid index in the three-word English
    // list, so the tutorial is not yet marked complete, although the Russian list ends at index 1.
    EXPECT_FALSE(w.hm().tutorialCompleted_);
    EXPECT_EQ(w.prefs().GetInt("Hangman_TutorialLevel"), 2);
    // Index 2 of the normal Russian list. It is scripted before the button press because the word
    // is drawn while the following 0.7 seconds run.
    w.engine->random().ScriptInts({2});
    w.hm().NextLevelButtonPressed();
    w.Seconds(0.7);
    // No third Russian tutorial word: the normal Russian list takes over.
    EXPECT_TRUE(w.hm().tutorialCompleted_);
    EXPECT_EQ(w.prefs().GetInt("Hangman_TutorialCompleted"), 1);
    EXPECT_EQ(w.hm().currentWord_->word_, u"ЙОГУРТ");
}

TEST(HangmanFaults, NoTutorialListsAtAllStartsWithTheNormalWords) {
    TempResources r("no_tutorials");
    // A list holds the language code, then the alphabet, then subjects marked with # and their
    // words. No HangmanTutorials folder is written, although the saved state asks for the
    // tutorial.
    r.Write("HangmanDictionaries/EN.txt",
            "EN\nABCDEFGHIJKLMNOPQRSTUVWXYZ\n#Fruit\nLEMON\n#Trees\nBIRCH\n");
    HangmanWorld w({.tutorialCompleted = 0, .resources = r.root});
    w.EnterHangman({1});
    // The flag turns true on entering, before any letter is pressed, and the scripted 1 then picks
    // the second normal word.
    EXPECT_TRUE(w.hm().tutorialCompleted_);
    EXPECT_EQ(w.hm().currentWord_->word_, u"BIRCH");
}

TEST(HangmanFaults, NoListToPlayLeavesAnEmptyBoardAndSaysSo) {
    TempResources r("no_lists");
    // The only word is too short to be kept, and English is itself the fallback language, so no
    // playable list remains.
    r.Write("HangmanDictionaries/EN.txt", "EN\nABC\n#Short\nABC\n");
    HangmanWorld w({.resources = r.root});
    w.EnterHangman();
    // The controller leaves the dictionary null in this state, with no slots and no keyboard rows,
    // so code that runs between rounds must not assume there is one.
    EXPECT_EQ(w.hm().currentDictionary_, nullptr);
    EXPECT_TRUE(w.hm().wordLetters_.empty());
    EXPECT_TRUE(w.Rows().empty());
    EXPECT_EQ(LinesMentioning(w.engine->log().Lines(), "no word list to play"), 1);
}

// The normal lists load in the same order in both cases; only the number of tutorial lists depends
// on the saved flag.
TEST(HangmanLoader, ReadsTheTutorialListsOnlyWhileTheTutorialRuns) {
    struct Case {
        int completed;
        size_t tutorials;
    };
    for (const Case c : {Case{1, 0}, Case{0, 3}}) {
        HangmanWorld w({.tutorialCompleted = c.completed});
        w.EnterHangman();
        auto* loader = w.hm().node().GetComponent<HM_DictionaryLoader>();
        std::vector<Texts::LanguageCode> order;
        for (auto& d : loader->dictionaries_) order.push_back(d.language_);
        using L = Texts::LanguageCode;
        // IT is present although all its words are filtered out: the loader keeps an empty list,
        // so whoever picks a list has to check that it has words.
        EXPECT_EQ(order, (std::vector<L>{L::DE, L::EN, L::ES, L::ID, L::IT, L::RU}));
        EXPECT_EQ(loader->tutorialDictionaries_.size(), c.tutorials);
    }
}

TEST(HangmanLoader, TheSceneMaySetTheLengthLimits) {
    HangmanWorld w({}, [](HM_GameManager& hm) {
        auto* loader = hm.node().GetComponent<HM_DictionaryLoader>();
        // Set from the scene hook, before the scene comes alive, because the lists are already
        // filtered by the time the round starts.
        loader->minWordLength = 6;
        loader->maxWordLength = 7;
    });
    w.EnterHangman();
    std::vector<std::u16string> words;
    for (auto& word : w.hm().currentDictionary_->wordList_) words.push_back(word.word_);
    // Both limits are inclusive: BANANA has 6 characters and HOT-DOG 7. Spaces count, as FISH PIE
    // is dropped at 8 but would pass at 7 without its space. PURÉE and MELON fall short at 5.
    EXPECT_EQ(words, (std::vector<std::u16string>{u"BANANA", u"HOT-DOG"}));
}

TEST(HangmanFaults, ALabelTheSceneLostIsFoundByNameOrReportedOnceAtTheStart) {
    // The builder's reference to the score label is dropped: the usual name still finds it.
    // The theme label is renamed as well: one log line, and the rounds go on without it.
    HangmanWorld w({}, [](HM_GameManager& c) {
        // This is a copy, so the changes take effect only through SetParts below.
        HM_GameManager::Parts labels = c.parts();
        labels.scoreLabel = nullptr;
        // The rename has to come before the pointer is cleared, as it goes through that pointer.
        // It also defeats the lookup by name, unlike the score label, which keeps its usual name.
        labels.themeLabel->node().name = "Renamed";
        labels.themeLabel = nullptr;
        c.SetParts(labels);
    });
    w.EnterHangman();
    ASSERT_NE(w.hm().parts().scoreLabel.get(), nullptr);
    // Looks for the round number 1 inside its colour tag, which shows that the recovered label is
    // also written to, not merely found.
    EXPECT_THAT(U8(w.hm().parts().scoreLabel->text()), ::testing::HasSubstr("3A42A0FF>1<"));
    EXPECT_EQ(LinesMentioning(w.engine->log().Lines(), "no label"), 1);
    // A new round fills the labels again; the count must still be one afterwards.
    w.hm().RestartButtonPressed();
    w.Seconds(2);
    EXPECT_EQ(LinesMentioning(w.engine->log().Lines(), "no label"), 1);
}

TEST(HangmanFaults, ADeletedListOrTutorialListIsNamedInOneLogLine) {
    struct Case {
        const char* name;
        const char* language;
        int tutorialCompleted;
        // Part of the log line that must appear exactly once: the list's folder and language,
        // without a file extension.
        const char* said;
    };
    const Case cases[] = {
        {"deleted_word_list", "ES", 1, "HangmanDictionaries/ES"},
        {"deleted_tutorial", "EN", 0, "HangmanTutorials/EN"},
        {"deleted_other_tutorial", "ES", 0, "HangmanTutorials/ES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempResources r(c.name);
        // The English word list is present in every case, so there is always something to fall
        // back on.
        r.Write("HangmanDictionaries/EN.txt",
                "EN\nABCDEFGHIJKLMNOPQRSTUVWXYZ\n#Fruit\nLEMON\n#Trees\nBIRCH\n");
        // Gives the Spanish cases an English tutorial, so in the last case only the Spanish
        // tutorial list is absent. The first case has its tutorial completed and does not read it.
        if (std::string(c.language) == "ES")
            r.Write("HangmanTutorials/EN.txt", "EN\nABCDEFGHIJKLMNOPQRSTUVWXYZ\n#Start\nHELLO\n");
        HangmanWorld w({.language = c.language,
                        .tutorialCompleted = c.tutorialCompleted,
                        .resources = r.root});
        w.EnterHangman({0});
        EXPECT_EQ(LinesMentioning(w.engine->log().Lines(), c.said), 1);
        ASSERT_NE(w.hm().currentWord_, std::nullopt);  // the game goes on with what is left
    }
}
