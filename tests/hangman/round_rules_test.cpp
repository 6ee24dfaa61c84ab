// The scene-free round rules: shown characters, which key reveals which slot, keyboard rows,
// the clue target and the key a typed character presses.
#include <gmock/gmock.h>

#include "hangman/hm_round_rules.h"
#include "platform/unicode.h"

using HM_Dictionaries::Dictionary;
using ::testing::ElementsAre;

namespace {
const Dictionary& English() {
    static const Dictionary d(u"EN\nABCDEFGHIJKLMNOPQRSTUVWXYZ\n", 5, 12);
    return d;
}
const Dictionary& Spanish() {
    static const Dictionary d(u"ES\nABCDEFGHIJKLMNÑOPQRSTUVWXYZ\n", 5, 12);
    return d;
}
const Dictionary& Russian() {
    static const Dictionary d(u"RU\nАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ\n", 5, 12);
    return d;
}
}  // namespace

TEST(HangmanRules, CharactersShownFromTheStart) {
    for (char16_t c : std::u16string(u"/-¡!¿?@#_()&=.,%$*+<>ºª "))
        EXPECT_TRUE(HM_Rules::IsShownFromStart(c)) << U8(std::u16string(1, c));
    for (char16_t c : std::u16string(u"A1':;\"Ñ\u00A0~"))
        EXPECT_FALSE(HM_Rules::IsShownFromStart(c)) << U8(std::u16string(1, c));
}

TEST(HangmanRules, WhichKeyRevealsWhichSlot) {
    struct Case {
        const Dictionary* dictionary;
        std::u16string slot, key;
        bool revealed;
    };
    const Case cases[] = {
        {&English(), u"A", u"A", true},
        {&English(), u"Á", u"A", true},  // no key of its own: its base letter's key
        {&English(), u"É", u"E", true},
        {&English(), u"A", u"Á", false},
        {&Spanish(), u"Ñ", u"N", false},  // Ñ has its own key, so N does not reveal it
        {&Spanish(), u"Ñ", u"Ñ", true},
        {&Spanish(), u"Á", u"A", true},
        {&English(), u"a", u"A", false},  // a lowercase letter never matches a capital key
        {&Russian(), u"Й", u"И", false},
        {&Russian(), u"Ё", u"Е", false},
        {&English(), u"6", u"6", true},
        {&English(), u"Ø", u"O", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HM_Rules::SlotRevealedBy(c.slot, c.key, *c.dictionary), c.revealed)
            << U8(c.slot) << " by " << U8(c.key);
}

TEST(HangmanRules, KeyboardRows) {
    EXPECT_THAT(HM_Rules::KeyboardRowSizes(27, 7), ElementsAre(7, 7, 7, 6));
    EXPECT_THAT(HM_Rules::KeyboardRowSizes(33, 7), ElementsAre(7, 7, 7, 7, 5));
    EXPECT_THAT(HM_Rules::KeyboardRowSizes(7, 7), ElementsAre(7));
    EXPECT_THAT(HM_Rules::KeyboardRowSizes(26, 0), ElementsAre(26));
    EXPECT_THAT(HM_Rules::KeyboardRowSizes(26, -3), ElementsAre(26));
    EXPECT_TRUE(HM_Rules::KeyboardRowSizes(0, 7).empty());
}

TEST(HangmanRules, ClueTargetIsTheHiddenLetterNearestTheEnd) {
    using S = HM_Rules::SlotView;
    // Slots in creation order: the word's last character first.
    EXPECT_EQ(HM_Rules::ClueTarget({{u"A", true}, {u"N", false}, {u"B", false}}, English()), u"N");
    EXPECT_EQ(HM_Rules::ClueTarget({{u"Á", false}, {u"B", false}}, English()), u"A");
    EXPECT_EQ(HM_Rules::ClueTarget({{u"Ñ", false}}, Spanish()), u"Ñ");
    EXPECT_EQ(HM_Rules::ClueTarget({S{u"6", false}}, English()), u"6");  // matches no key
    EXPECT_EQ(HM_Rules::ClueTarget({{u"A", true}, {u" ", true}}, English()), u"");
}

TEST(HangmanRules, TypedCharacterPicksTheKeyThatRevealsIt) {
    struct Case {
        const Dictionary* dictionary;
        std::u16string typed;
        std::optional<std::u16string> key;
    };
    const Case cases[] = {
        {&English(), u"a", u"A"},
        {&English(), u"Q", u"Q"},
        {&English(), u"é", u"E"},
        {&English(), u"e\u0301", u"E"},  // decomposed input composes first
        {&English(), u"ñ", u"N"},
        {&Spanish(), u"ñ", u"Ñ"},
        {&Spanish(), u"Ñ", u"Ñ"},
        {&Spanish(), u"á", u"A"},
        {&Russian(), u"й", u"Й"},
        {&Russian(), u"ё", u"Ё"},
        {&English(), u"ß", std::nullopt},
        {&English(), u"1", std::nullopt},
        {&English(), u" ", std::nullopt},
        {&Russian(), u"a", std::nullopt},
        {&English(), u"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HM_Rules::KeyForTypedCharacter(c.typed, *c.dictionary), c.key) << U8(c.typed);
}
