// Word Search faults around found words: a word and its reversal in one subject, the back key
// on the win display, and the win card over the ticked list.
#include <algorithm>

#include "wordsearch/ws_shuffle.h"
#include "ws_world.h"

namespace {
constexpr const char* kPairs = QUARTET_TEST_FIXTURES "/wordsearch_pairs";

// A Medium grid of the fixture subject with every word that fits hidden, STRAW and WARTS among
// them.
struct PairWorld : WordSearchWorld {
    explicit PairWorld(int seed) : WordSearchWorld(9, "EN", kPairs) {
        ThreadSafeRandom::ThisThreadsRandom().Seed(static_cast<uint64_t>(seed));
        Enter();
        ws().maximumWords = 0;
        ws().InitGame();
        Frame();  // lays the new cells out
    }
    const wordAndPosition* Placed(const std::u16string& word) const {
        for (const wordAndPosition& p : WordSearchWorld::Placed())
            if (p.word_.word_ == word) return &p;
        return nullptr;
    }
    bool TickedText(const std::u16string& word) const {
        for (SceneNode* e : Entries())
            if (e->GetComponent<TextLabel>()->text() == word) return Ticked(e);
        return false;
    }
};

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

void EveryRect(SceneNode& n, std::vector<std::pair<std::string, Rect>>& out) {
    out.emplace_back(n.name, n.ScreenRect());
    for (SceneNode* c : n.Children()) EveryRect(*c, out);
}
}  // namespace

TEST(WordSearchReversedPair, BothWordsAreWonOnMediumDraggedEitherWay) {
    for (int seed = 1; seed <= 4; ++seed)
        for (bool overlaid : {false, true})
            for (bool fromTheEnd : {false, true}) {
                SCOPED_TRACE(std::to_string(seed) + (overlaid ? " overlaid" : "") +
                             (fromTheEnd ? " from the end" : ""));
                PairWorld w(seed);
                const wordAndPosition* straw = w.Placed(u"STRAW");
                auto* warts = const_cast<wordAndPosition*>(w.Placed(u"WARTS"));
                ASSERT_TRUE(straw && warts);
                if (overlaid) {
                    // WARTS hidden on STRAW's own cells, read the other way (the generator's
                    // favourite place when nothing else crosses better); its first copy is
                    // left as fill letters.
                    const auto last = w.CellsOf(*straw).back();
                    warts->startSquare_ = WS_Square(last.first, last.second);
                    warts->direction_ =
                        static_cast<Directions>(static_cast<int>(straw->direction_) ^ 1);
                }
                w.Find(*straw, fromTheEnd);
                EXPECT_EQ(w.ws().SolvedWords_, 1);
                // On shared cells either word may come first; apart, it is the one dragged.
                if (!overlaid) {
                    EXPECT_TRUE(w.TickedText(u"STRAW"));
                }
                w.Find(*warts, !fromTheEnd);
                EXPECT_TRUE(w.TickedText(u"STRAW") && w.TickedText(u"WARTS"));
                EXPECT_EQ(w.ws().SolvedWords_, 2);
                EXPECT_EQ(w.Lines(), 2);
                for (const wordAndPosition& p : w.WordSearchWorld::Placed())
                    if (p.word_.word_ != u"STRAW" && p.word_.word_ != u"WARTS") w.Find(p);
                EXPECT_TRUE(w.ws().InWinScene);
            }
}

TEST(WordSearchReversedPair, ARefoundWordGivesWayToItsUnfoundReversal) {
    PairWorld w(2);
    const wordAndPosition* warts = w.Placed(u"WARTS");
    ASSERT_NE(warts, nullptr);
    w.Find(*warts);
    ASSERT_TRUE(w.TickedText(u"WARTS"));
    // The same cells again spell STRAW backwards, which is still to find.
    w.Find(*warts, true);
    EXPECT_TRUE(w.TickedText(u"STRAW"));
    EXPECT_EQ(w.ws().SolvedWords_, 2);
    // A third time nothing is left to find there: the line stays over them, nothing is ticked.
    w.Find(*warts);
    EXPECT_EQ(w.ws().SolvedWords_, 2);
    EXPECT_EQ(w.Lines(), 3);
}

TEST(WordSearchWin, EscapeOnTheWinDisplayStaysAsTheLockedHomeButtonWould) {
    ThreadSafeRandom::ThisThreadsRandom().Seed(8);
    WordSearchWorld w(7);
    w.Enter();
    for (const wordAndPosition& p : w.Placed()) w.Find(p);
    ASSERT_TRUE(w.ws().InWinScene);
    w.Seconds(1);
    w.engine->input().Key("Escape");
    w.Frame();
    EXPECT_FALSE(w.Showing(w.ws().FadeIn));
    w.Seconds(2);
    ASSERT_EQ(w.engine->scenes().current(), "WordSearch");
    EXPECT_TRUE(w.ws().InWinScene);
    // The next grid unlocks the button, and Escape goes home again.
    w.ws().PressNextLevelButton();
    w.Seconds(2);
    ASSERT_FALSE(w.ws().InWinScene);
    w.engine->input().Key("Escape");
    w.Frame();
    EXPECT_TRUE(w.Showing(w.ws().FadeIn));
}

TEST(WordSearchWin, TheCardCoversTheTickedListWhole) {
    ThreadSafeRandom::ThisThreadsRandom().Seed(12);
    WordSearchWorld w(8);
    w.Enter();
    ASSERT_EQ(w.Placed().size(), 9u);
    for (const wordAndPosition& p : w.Placed()) w.Find(p);
    ASSERT_TRUE(w.ws().InWinScene);
    SceneNode* card = w.ws().WinScene->Child("Card");
    ASSERT_NE(card, nullptr);
    // Checked as it pops in and at rest; the panel picture leaves 1% clear on each side.
    for (double t : {0.0, 0.1, 0.3, 1.0}) {
        if (t > 0) w.Seconds(t);
        Rect c = card->ScreenRect();
        const Rect face{c.x + c.w * 0.01f, c.y + c.h * 0.01f, c.w * 0.98f, c.h * 0.98f};
        std::vector<std::pair<std::string, Rect>> marks;
        for (SceneNode* entry : w.Entries()) EveryRect(*entry, marks);
        for (const auto& [name, r] : marks)
            EXPECT_TRUE(Contains(face, r)) << name << " at " << r.x << "," << r.y << " " << r.w
                                           << "x" << r.h << " past the card at " << t << " s";
    }
}
