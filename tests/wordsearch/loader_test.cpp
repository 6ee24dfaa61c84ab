// The loader reading the fixture folder at creation, leaving out broken lists with one log line
// each, and the bounded subject draw of a game set-up.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "wordsearch/ws_dictionary_loader.h"
#include "wordsearch/ws_game_words.h"
#include "ws_test_support.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using WS_Dictionaries::Dictionary;

TEST(WordSearchLoader, LoadsTheUsableListsAtCreationAndNamesEachBrokenOne) {
    auto engine = MakeHeadlessEngine({kWsFixtures, std::nullopt, "English"});
    engine->log().TakeLines();
    SceneNode* holder = engine->sceneRoot().AddChild("WS_GameManager");
    auto* loader = holder->AddComponent<WS_DictionaryLoader>();

    std::vector<Texts::LanguageCode> order;
    for (const Dictionary& d : loader->dictionaries_) order.push_back(d.language_);
    using L = Texts::LanguageCode;
    EXPECT_EQ(order, (std::vector<L>{L::EN, L::EN, L::ES})) << "in the store's order";

    const std::vector<std::string> lines = engine->log().TakeLines();
    EXPECT_EQ(lines.size(), 4u);
    for (const char* name : {"broken_language", "no_alphabet", "no_subject", "only_language"})
        EXPECT_EQ(LinesMentioning(lines, "WordSearchDictionaries/" + std::string(name) + " "), 1)
            << name;

    nlohmann::json dump;
    loader->Expose(dump);
    EXPECT_EQ(dump["dictionaries_"].size(), 3u);
    EXPECT_EQ(dump["dictionaries_"][2]["language"], "ES");
}

TEST(WordSearchLoader, TheSceneMaySetTheLengthLimitsBeforeCreation) {
    auto engine = MakeHeadlessEngine({kWsFixtures, std::nullopt, "English"});
    SceneNode* holder = engine->sceneRoot().AddChild("WS_GameManager");
    holder->SetActive(false);
    auto* loader = holder->AddComponent<WS_DictionaryLoader>();
    loader->minWordLength = 9;
    loader->maxWordLength = 9;
    holder->SetActive(true);
    ASSERT_FALSE(loader->dictionaries_.empty());
    EXPECT_THAT(WordTexts(loader->dictionaries_[0].wordList_),
                ElementsAre(u"BLUEBERRY", u"SAXOPHONE", u"ACCORDION", u"LIGHTNING", u"HURRICANE"));
}

TEST(WordSearchSubjectDraw, KeepsDrawingUntilASubjectHasEnoughFittingWords) {
    // "Few" has 9 words shorter than 7 letters (and longer ones); "Many" has 10.
    const Dictionary d(
        u"EN\nABC\n#Few\nAAAAA\nBBBBB\nCCCCC\nDDDDD\nEEEEE\nFFFFF\nGGGGG\nHHHHH\nIIIIII\n"
        u"LONGWORD\nLONGERWORD\n#Many\nAAAAA\nBBBBB\nCCCCC\nDDDDD\nEEEEE\nFFFFF\nGGGGG\nHHHHH\n"
        u"IIIII\nJJJJJJ\nTOOLONGTOO\n",
        5, 12);
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        Log log;
        WS_GameWords got = DrawGameWords(d, random, 7, 10, 100, &log);
        ASSERT_EQ(got.subjectName, u"Many") << "seed " << seed;
        EXPECT_EQ(got.words.size(), 10u);
        EXPECT_EQ(got.words.back().word_, u"JJJJJJ");
        EXPECT_THAT(log.Lines(), IsEmpty());
    }
    // The draw itself: first "Few", then "Many".
    Random scripted;
    scripted.ScriptInts({0, 0, 1});
    Log log;
    EXPECT_EQ(DrawGameWords(d, scripted, 7, 10, 100, &log).subjectName, u"Many");
    Random copy;
    EXPECT_EQ(scripted.Range(0, 1 << 30), copy.Range(0, 1 << 30)) << "three draws were made";
}

TEST(WordSearchSubjectDraw, ABoundedDrawFallsBackToTheBestSubjectWithOneLine) {
    const Dictionary d(
        u"EN\nABC\n#Two\nAAAAA\nBBBBB\n#Four\nAAAAA\nBBBBB\nCCCCC\nDDDDD\nLONGWORDS\n"
        u"#Three\nAAAAA\nBBBBB\nCCCCC\n",
        5, 12);
    Random random(5);
    Log log;
    WS_GameWords got = DrawGameWords(d, random, 9, 10, 100, &log);
    EXPECT_EQ(got.subjectName, u"Four");
    EXPECT_THAT(WordTexts(got.words), ElementsAre(u"AAAAA", u"BBBBB", u"CCCCC", u"DDDDD"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("\"Four\" with 4"));

    // With no draw allowed it still draws once.
    Random once(5);
    EXPECT_FALSE(DrawGameWords(d, once, 9, 10, 0).words.empty());
}

TEST(WordSearchSubjectDraw, AListWithoutSubjectsGivesNoWords) {
    const Dictionary d(u"EN\nABC\n#S\nCAT\n", 5, 12);
    Random random(5);
    Log log;
    WS_GameWords got = DrawGameWords(d, random, 9, 10, 100, &log);
    EXPECT_THAT(got.words, IsEmpty());
    EXPECT_EQ(got.subjectName, u"");
    EXPECT_EQ(log.Lines().size(), 1u);
}
