// Word-list parsing into words and subjects, the faults that make a list unusable, the three
// random draws and diacritic stripping.
#include <gmock/gmock.h>

#include "platform/random.h"
#include "platform/unicode.h"
#include "wordsearch/ws_dictionary.h"
#include "wordsearch/ws_remove_diacritics.h"
#include "ws_test_support.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using WS_Dictionaries::Dictionary;
using WS_Dictionaries::RemoveDiacritics;
using WS_Dictionaries::Subject;
using WS_Dictionaries::Word;

namespace {
// Each subject as "id:name:words", the words by their text.
std::vector<std::string> SubjectsOf(const Dictionary& d) {
    std::vector<std::string> out;
    for (const Subject& s : d.subjectList_) {
        std::string line = std::to_string(s.ID_) + ":" + U8(s.name_) + ":";
        for (int i : s.indexes_) line += U8(d.wordList_.at(static_cast<size_t>(i)).word_) + ",";
        out.push_back(line);
    }
    return out;
}
std::u16string WithEndings(const std::u16string& lf, const std::u16string& ending) {
    std::u16string out;
    for (char16_t c : lf) out += c == u'\n' ? ending : std::u16string(1, c);
    return out;
}
}  // namespace

TEST(WordSearchDictionary, LineEndsAndEmptyLinesDoNotMatter) {
    const std::u16string lf = u"ES\nABCÑ\nPERRO\n#Uno\nGATOS\nCABALLO\n#Dos\nTIGRE";
    const std::u16string spaced =
        u"\n\nES\n\nABCÑ\n\n\nPERRO\n#Uno\n\nGATOS\n\n\nCABALLO\n#Dos\n\nTIGRE\n\n";
    const Dictionary plain(lf, 5, 12);
    for (const char16_t* ending : {u"\n", u"\r\n", u"\r"}) {
        const Dictionary d(WithEndings(spaced, ending), 5, 12);
        ASSERT_TRUE(d.usable());
        EXPECT_EQ(d.language_, Texts::LanguageCode::ES);
        EXPECT_EQ(d.letterList_, plain.letterList_);
        EXPECT_EQ(d.wordList_, plain.wordList_);
        EXPECT_EQ(SubjectsOf(d), SubjectsOf(plain));
    }
    EXPECT_THAT(SubjectsOf(plain),
                ElementsAre("0::PERRO,", "1:Uno:GATOS,CABALLO,", "2:Dos:TIGRE,"));
}

TEST(WordSearchDictionary, LengthFilterCountsTheTrimmedWord) {
    struct Case {
        std::u16string line;
        int max;
        bool kept;
    };
    const Case cases[] = {
        {u"  ABCD  ", 12, false},  // four letters once trimmed
        {u"ABCDE", 12, true},
        {u"ABCDEFGHIJKL", 12, true},
        {u"ABCDEFGHIJKLM", 12, false},
        {std::u16string(40, u'A'), 0, true},
        {std::u16string(40, u'A'), -3, true},
        {u"\tAB DE\u00A0", 12, true},  // the inner blank counts; tab and no-break space trim
        {u"     ", 12, false},         // a blank-only line is a line, but no word
    };
    for (const Case& c : cases) {
        const Dictionary d(u"EN\nABC\n#S\n" + c.line + u"\nHOUSE\n", 5, c.max);
        std::vector<std::u16string> expected;
        if (c.kept) expected.push_back(Unicode::Trim(c.line));
        expected.push_back(u"HOUSE");
        EXPECT_EQ(WordTexts(d.wordList_), expected) << U8(c.line) << " max " << c.max;
    }
}

TEST(WordSearchDictionary, SubjectLinesAreTestedBeforeTrimming) {
    const Dictionary d(u"EN\n#ABC\n#  Sea life \nWHALE\n #  Sea life \nSHARK\n#\nEMPTY", 5, 12);
    // The alphabet line may begin with "#"; a blank before "#" makes a word line.
    EXPECT_THAT(d.letterList_, ElementsAre(u"#", u"A", u"B", u"C"));
    EXPECT_THAT(SubjectsOf(d), ElementsAre("0:Sea life:WHALE,#  Sea life,SHARK,", "1::EMPTY,"));
    EXPECT_EQ(d.wordList_[1].subject_, u"Sea life");
    EXPECT_EQ(d.wordList_[3].subject_, u"");
}

TEST(WordSearchDictionary, SubjectsAreNumberedByTheSubjectsKept) {
    struct Case {
        const char16_t* body;
        std::vector<std::string> subjects;
    };
    const Case cases[] = {
        // Words before the first subject line form the unnamed subject 0.
        {u"EARLY\n#One\nHOUSE\n", {"0::EARLY,", "1:One:HOUSE,"}},
        {u"#One\nHOUSE\n", {"0:One:HOUSE,"}},
        // A subject with no accepted word is dropped and the next takes its id.
        {u"#One\n#Two\nHOUSE\n", {"0:Two:HOUSE,"}},
        {u"#One\nCAT\n#Two\nHOUSE\n#Three\nMOUSE\nHORSE", {"0:Two:HOUSE,", "1:Three:MOUSE,HORSE,"}},
        // The subject on the last lines is kept.
        {u"#One\nHOUSE\n#Last\nTIGER\nZEBRA", {"0:One:HOUSE,", "1:Last:TIGER,ZEBRA,"}},
        // Repeats stay, each at its own position.
        {u"#One\nHOUSE\nHOUSE\n", {"0:One:HOUSE,HOUSE,"}},
    };
    for (const Case& c : cases) {
        const Dictionary d(std::u16string(u"EN\nABC\n") + c.body, 5, 12);
        EXPECT_EQ(SubjectsOf(d), c.subjects) << U8(c.body);
    }
}

TEST(WordSearchDictionary, AlphabetKeepsInnerBlanksAndRepeats) {
    const Dictionary d(u"EN\n  A B  A\n#S\nHOUSE", 5, 12);
    EXPECT_THAT(d.letterList_, ElementsAre(u"A", u" ", u"B", u" ", u" ", u"A"));
    const Dictionary two(u"EN\nA B\n#S\nHOUSE", 5, 12);
    EXPECT_THAT(two.letterList_, ElementsAre(u"A", u" ", u"B"));
}

TEST(WordSearchDictionary, MalformedListsAreUnusable) {
    using F = Dictionary::Fault;
    struct Case {
        const char16_t* text;
        F fault;
    };
    const Case cases[] = {
        {u"", F::TooFewLines},
        {u"\r\n\nEN\n\n", F::TooFewLines},
        {u"English\nABC\n#S\nHOUSE", F::NoLanguage},
        {u"en\nABC\n#S\nHOUSE", F::NoLanguage},  // the code is case-sensitive
        {u"EN\n \t \n#S\nHOUSE", F::EmptyAlphabet},
        {u"EN\nABC\n#S\nCAT\n#T\n", F::NoSubject},
        {u"EN\nABC", F::NoSubject},
        {u"  RU \nАБВ\n#S\nКОШКА", F::None},  // blanks around the code are allowed
    };
    for (const Case& c : cases) {
        const Dictionary d(c.text, 5, 12);
        EXPECT_EQ(d.fault(), c.fault) << U8(c.text);
        EXPECT_EQ(d.usable(), c.fault == F::None) << U8(c.text);
        EXPECT_EQ(d.FaultText().empty(), c.fault == F::None) << U8(c.text);
    }
}

TEST(WordSearchDictionary, SubjectDrawReturnsTheWordsInFileOrder) {
    const Dictionary d(u"EN\nABC\nEARLY\n#One\nHOUSE\nMOUSE\n#Two\nTIGER\n#Three\nZEBRA\nHORSE", 5,
                       12);
    Random random;
    random.ScriptInts({1, 1, 3, 0});
    EXPECT_THAT(WordTexts(d.GetWordsOfRandomSubject(false, 0, random)),
                ElementsAre(u"HOUSE", u"MOUSE"));
    // Asking again may give the same subject.
    EXPECT_THAT(WordTexts(d.GetWordsOfRandomSubject(false, 0, random)),
                ElementsAre(u"HOUSE", u"MOUSE"));
    // The last subject can be drawn.
    EXPECT_THAT(WordTexts(d.GetWordsOfRandomSubject(false, 0, random)),
                ElementsAre(u"ZEBRA", u"HORSE"));
    // Excluding subject 0 leaves 1, 2 and 3 to draw from, so position 0 is subject 1.
    EXPECT_THAT(WordTexts(d.GetWordsOfRandomSubject(true, 0, random)),
                ElementsAre(u"HOUSE", u"MOUSE"));
}

TEST(WordSearchDictionary, NothingLeftToDrawGivesNoWordsAndNoDraw) {
    const Dictionary none(u"EN\nABC\n#S\nCAT", 5, 12);
    const Dictionary one(u"EN\nABC\n#S\nHOUSE", 5, 12);
    Random random(3);
    const Random before = random;
    EXPECT_THAT(none.GetWordsOfRandomSubject(false, 0, random), IsEmpty());
    EXPECT_THAT(one.GetWordsOfRandomSubject(true, 0, random), IsEmpty());
    EXPECT_EQ(none.GetRandomWord(random), Word());
    EXPECT_EQ(Dictionary(u"EN\n \n#S\nHOUSE", 5, 12).GetRandomLetter(random), u' ');
    Random copy = before;
    EXPECT_EQ(random.Range(0, 1000000), copy.Range(0, 1000000)) << "nothing was drawn";
}

TEST(WordSearchDictionary, LetterAndWordDrawsCoverTheirLists) {
    const Dictionary d(u"EN\nAAB\n#One\nHOUSE\n#Two\nMOUSE", 5, 12);
    Random random;
    random.ScriptInts({0, 1, 2, 1});
    EXPECT_EQ(d.GetRandomLetter(random), u'A');
    EXPECT_EQ(d.GetRandomLetter(random), u'A');
    EXPECT_EQ(d.GetRandomLetter(random), u'B');
    EXPECT_EQ(d.GetRandomWord(random).word_, u"MOUSE");

    // A repeated letter comes up with the weight of its repeats.
    Random seeded(11);
    int as = 0;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) as += d.GetRandomLetter(seeded) == u'A';
    EXPECT_NEAR(as / double(draws), 2.0 / 3.0, 0.03);
}

TEST(WordSearchDiacritics, RemoveStripsMarksOnly) {
    struct Case {
        const char16_t* in;
        const char16_t* out;
    };
    const Case cases[] = {
        {u"Á", u"A"},
        {u"Ñ", u"N"},
        {u"Ü", u"U"},
        {u"Ç", u"C"},
        {u"Й", u"И"},
        {u"Ё", u"Е"},
        {u"Ø", u"Ø"},
        {u"ß", u"ß"},
        {u"", u""},
        {u"A", u"A"},
        {u"ÁRBOL, SÍ!", u"ARBOL, SI!"},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoveDiacritics::Remove(c.in), c.out) << U8(c.in);
}
