// The keyboard and the word display: rows, one press per key, marks, duplicate keys, underlines
// and typing on a physical keyboard.
#include "hangman_world.h"

using ::testing::ElementsAre;

namespace {
std::vector<int> RowSizes(const HangmanWorld& w) {
    std::vector<int> sizes;
    for (auto& row : w.Rows()) sizes.push_back(static_cast<int>(row.size()));
    return sizes;
}
}  // namespace

TEST(HangmanBoard, KeyboardRowsFollowTheAlphabet) {
    struct Case {
        std::string language;
        int maxKeysPerRow;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"EN", 7, {7, 7, 7, 5}},
        {"ES", 7, {7, 7, 7, 6}},     // 27 letters with Ñ
        {"RU", 7, {7, 7, 7, 7, 5}},  // 33 letters
        {"EN", 0, {26}},
        {"EN", 13, {13, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + " " + std::to_string(c.maxKeysPerRow));
        HangmanWorld w({.language = c.language},
                       [&c](HM_GameManager& hm) { hm.maxKeysPerRow = c.maxKeysPerRow; });
        w.EnterHangman({0});
        EXPECT_EQ(RowSizes(w), c.rows);
        // Keys in the order of the alphabet line.
        std::u16string keys;
        for (auto& row : w.Rows())
            for (HM_LetterButton* k : row) keys += k->getLetter();
        std::u16string alphabet;
        for (auto& l : w.hm().currentDictionary_->letterList_) alphabet += l;
        EXPECT_EQ(keys, alphabet);
    }
}

TEST(HangmanBoard, AKeyAnswersOnePressFromThePlayer) {
    HangmanWorld w;
    w.EnterHangman({0});  // BANANA
    HM_LetterButton* z = w.Key(u"Z");
    w.Press(u"Z");
    EXPECT_TRUE(z->isUsed);
    EXPECT_TRUE(z->cruz()->activeSelf());
    EXPECT_FALSE(z->circulo()->activeSelf());
    EXPECT_EQ(w.hm().lives_, 6);
    EXPECT_EQ(z->node().GetComponent<Button>()->ListenerCount(), 0u);
    w.Press(u"Z");
    EXPECT_EQ(w.hm().lives_, 6);
    EXPECT_EQ(w.PartsShownCount(), 1);
}

TEST(HangmanBoard, ALetterWrittenTwiceGivesTwoKeysWithTheSameVerdict) {
    HangmanWorld w({.language = "ID"});
    w.EnterHangman({0});  // PISANG; the alphabet ends in Z twice
    ASSERT_NE(w.Key(u"Z", 1), nullptr);
    w.Press(u"Z", 0);
    w.Press(u"Z", 1);
    EXPECT_EQ(w.hm().lives_, 5);
    EXPECT_TRUE(w.Key(u"Z", 1)->cruz()->activeSelf());
}

TEST(HangmanBoard, EverySlotTakesTheFirstOfTwoUnderlines) {
    HangmanWorld w;
    w.EnterHangman({3});  // FISH PIE
    ASSERT_EQ(w.hm().lineSprites.size(), 2u);
    for (HM_Letter* l : w.Slots()) {
        EXPECT_EQ(l->node().Child("Line")->GetComponent<Picture>()->sprite.name,
                  "HangmanRayas/raya_0");
        EXPECT_EQ(l->text()->font, w.gm().GetFont());
    }
}

TEST(HangmanBoard, TypingPressesTheFreshKeyThatWouldRevealTheLetter) {
    HangmanWorld w;
    w.EnterHangman({1});  // PURÉE
    w.Type("é");          // no É key: the E key takes it
    EXPECT_TRUE(w.Key(u"E")->isUsed);
    EXPECT_EQ(w.Shown(), "___ÉE");
    w.Type("pz");
    EXPECT_EQ(w.Shown(), "P__ÉE");
    EXPECT_EQ(w.hm().lives_, 6);
    // A used key is not pressed again, and what no key stands for is ignored.
    w.Type("Z7 ");
    EXPECT_EQ(w.hm().lives_, 6);
    EXPECT_EQ(w.Key(u"Z")->node().GetComponent<Button>()->ListenerCount(), 0u);
}

TEST(HangmanBoard, TypedAccentsWithAKeyOfTheirOwn) {
    HangmanWorld w({.language = "ES"});
    w.EnterHangman({0});  // PIÑATA
    w.Type("ñ");
    EXPECT_EQ(w.Shown(), "__Ñ___");
    EXPECT_FALSE(w.Key(u"N")->isUsed);
}

TEST(HangmanBoard, TypingWaitsWhileTheSettingsPanelIsOpen) {
    HangmanWorld w;
    w.EnterHangman({0});
    w.hm().SettingsButtonPressed();
    w.Seconds(0.7);
    ASSERT_TRUE(w.hm().Settings->activeSelf());
    w.Type("b");
    EXPECT_FALSE(w.Key(u"B")->isUsed);
}
