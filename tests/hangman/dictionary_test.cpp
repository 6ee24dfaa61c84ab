// Word-list parsing, the alphabet test, the random draw and diacritic stripping.
#include <gmock/gmock.h>

#include "hangman/hm_dictionary.h"
#include "hangman/hm_remove_diacritics.h"
#include "platform/random.h"
#include "platform/unicode.h"

using HM_Dictionaries::Dictionary;
using HM_Dictionaries::RemoveDiacritics;
using ::testing::ElementsAre;

namespace {
std::vector<std::u16string> Words(const Dictionary& d) {
    std::vector<std::u16string> out;
    for (auto& w : d.wordList_) out.push_back(w.word_);
    return out;
}
std::vector<std::u16string> Subjects(const Dictionary& d) {
    std::vector<std::u16string> out;
    for (auto& w : d.wordList_) out.push_back(w.subject_);
    return out;
}
}  // namespace

TEST(HangmanDictionary, LineEndingsAndBlankLinesDoNotMatter) {
    const std::u16string lf = u"\n\nES\nABCÑ\n#Uno\nPERRO\n\n\nGATOS\n#Dos\nCABALLO";
    std::u16string crlf, cr;
    for (char16_t c : lf) crlf += c == u'\n' ? std::u16string(u"\r\n") : std::u16string(1, c);
    for (char16_t c : lf) cr += c == u'\n' ? u'\r' : c;
    for (const std::u16string& text : {lf, crlf, cr}) {
        Dictionary d(text, 5, 12);
        ASSERT_TRUE(d.usable());
        EXPECT_EQ(d.language_, Texts::LanguageCode::ES);
        EXPECT_THAT(d.letterList_, ElementsAre(u"A", u"B", u"C", u"Ñ"));
        EXPECT_THAT(Words(d), ElementsAre(u"PERRO", u"GATOS", u"CABALLO"));
        EXPECT_THAT(Subjects(d), ElementsAre(u"Uno", u"Uno", u"Dos"));
    }
}

TEST(HangmanDictionary, LengthFilterCountsTrimmedUnits) {
    struct Case {
        std::u16string line;
        int min, max;
        bool kept;
    };
    const Case cases[] = {
        {u"ABCD", 5, 12, false},
        {u"ABCDE", 5, 12, true},
        {u"ABCDEFGHIJKL", 5, 12, true},
        {u"ABCDEFGHIJKLM", 5, 12, false},
        {std::u16string(30, u'A'), 5, 0, true},
        {std::u16string(30, u'A'), 5, -1, true},
        {u"   ABC   ", 5, 12, false},     // blanks around do not count
        {u"\u00A0ABCDE\t", 5, 12, true},  // no-break space and tab are white space too
        {u"AB CD", 5, 12, true},          // the inner blank counts
    };
    for (const Case& c : cases) {
        Dictionary d(u"EN\nABC\n#S\n" + c.line + u"\n", c.min, c.max);
        EXPECT_EQ(d.wordList_.size(), c.kept ? 1u : 0u) << U8(c.line) << " " << c.max;
        if (c.kept && !d.wordList_.empty()) {
            EXPECT_EQ(d.wordList_[0].word_.front(), u'A') << "trimmed";
        }
    }
}

TEST(HangmanDictionary, HeadingsAndWordsThatLookLikeThem) {
    Dictionary d(u"EN\nABC\nEARLY\n#  Sea life  \nWHALE\n #HASH\n#   \nBLANK\n#\nEMPTY\n", 5, 12);
    EXPECT_THAT(Words(d), ElementsAre(u"EARLY", u"WHALE", u"#HASH", u"BLANK", u"EMPTY"));
    // Before any heading the subject is empty; a blank before "#" makes a word, not a heading.
    EXPECT_THAT(Subjects(d), ElementsAre(u"", u"Sea life", u"Sea life", u"", u""));
}

TEST(HangmanDictionary, AlphabetLineIsTakenUnitByUnit) {
    Dictionary d(u"RU\n  АБ В#А  \n#ABCDE\n", 5, 12);
    EXPECT_THAT(d.letterList_, ElementsAre(u"А", u"Б", u" ", u"В", u"#", u"А"));
    EXPECT_TRUE(d.IsLetterInAlphabet(u" "));
    EXPECT_TRUE(d.IsLetterInAlphabet(u"А"));
    EXPECT_FALSE(d.IsLetterInAlphabet(u"а"));
    EXPECT_FALSE(d.IsLetterInAlphabet(u"АБ"));
    // An alphabet line starting with "#" is still the alphabet.
    Dictionary hash(u"EN\n#AB\n", 5, 12);
    EXPECT_THAT(hash.letterList_, ElementsAre(u"#", u"A", u"B"));
}

TEST(HangmanDictionary, UnusableLists) {
    for (const std::u16string& text :
         {std::u16string(u""), std::u16string(u"EN\n\n"), std::u16string(u"en\nABC\nWORDS"),
          std::u16string(u"XX\nABC\nWORDS"), std::u16string(u"ENGLISH\nABC\nWORDS")})
        EXPECT_FALSE(Dictionary(text, 5, 12).usable()) << U8(text);
    Dictionary spaced(u"  ID \t\nABC\n", 5, 12);
    EXPECT_TRUE(spaced.usable());
    EXPECT_EQ(spaced.language_, Texts::LanguageCode::ID);
    EXPECT_TRUE(spaced.wordList_.empty());
}

TEST(HangmanDictionary, RandomWordCoversTheWholeList) {
    Random random(7);
    Dictionary one(u"EN\nABC\n#S\nALONE\n", 5, 12);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(one.GetRandomWord(random).word_, u"ALONE");

    Dictionary three(u"EN\nABC\n#S\nFIRST\nSECOND\nTHIRD\n", 5, 12);
    std::map<std::u16string, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[three.GetRandomWord(random).word_];
    EXPECT_EQ(seen.size(), 3u) << "the last entry is drawn too";

    random.ScriptInts({2});
    EXPECT_EQ(three.GetRandomWord(random).word_, u"THIRD");

    Dictionary empty(u"EN\nABC\n", 5, 12);
    EXPECT_TRUE(empty.GetRandomWord(random).word_.empty());
}

TEST(HangmanRemoveDiacritics, StripsMarksKeepsEverythingElse) {
    struct Case {
        std::u16string in, out;
    };
    const Case cases[] = {
        {u"Á", u"A"},
        {u"Ü", u"U"},
        {u"Ç", u"C"},
        {u"Ñ", u"N"},
        {u"Й", u"И"},
        {u"Ё", u"Е"},
        {u"Ø", u"Ø"},
        {u"ß", u"ß"},
        {u"", u""},
        {u"A", u"A"},
        {u"Ł", u"Ł"},
        {u"e\u0301", u"e"},
        {u"¡OLÉ, SEÑOR!", u"¡OLE, SENOR!"},
        {u"ÀÉÎÕÜ Ÿ-ĞŞ", u"AEIOU Y-GS"},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoveDiacritics::Remove(c.in), c.out) << U8(c.in);
}
