// What a drag tells the player: the letters under the line are lifted while it is drawn, a line
// let go on no word pales away with a sound of its own, and a found word's entry takes its
// line's colour with a little pop.
#include <algorithm>

#include "platform/render_list.h"
#include "platform/widgets/sprite_drawing.h"
#include "wordsearch/ws_shuffle.h"
#include "ws_world.h"

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {
std::vector<std::pair<int, int>> LiftedCells(const WordSearchWorld& w) {
    std::vector<std::pair<int, int>> out;
    for (const auto& row : w.ws().letters_)
        for (const auto& cell : row)
            if (cell->lifted()) out.emplace_back(cell->row_, cell->col_);
    return out;
}
}  // namespace

TEST(WordSearchFeedback, TheLettersUnderTheLineAreLiftedAndAMissPalesAwayWithItsSound) {
    ThreadSafeRandom::ThisThreadsRandom().Seed(2);
    WordSearchWorld w(9);
    w.Enter();
    // A run of three cells along row 0 that spells no word either way.
    w.engine->input().PointerDown(w.Centre(0, 0));
    w.Frame();
    EXPECT_THAT(LiftedCells(w), ElementsAre(std::pair{0, 0}));
    w.engine->input().PointerMove(w.Centre(0, 2));
    w.Frame();
    ASSERT_TRUE(w.ws().dragging) << "the three cells spell a word; pick another seed";
    EXPECT_THAT(LiftedCells(w), ElementsAre(std::pair{0, 0}, std::pair{0, 1}, std::pair{0, 2}));
    EXPECT_GT(w.ws().letters_[0][1]->textComponent_->node().scale.x, 1.0f);
    const Color drawn = w.ws().currentLine_->Find("Line")->GetComponent<SpriteDrawing>()->color;
    w.Heard();
    w.engine->input().PointerUp(w.Centre(0, 2));
    w.Frame();
    EXPECT_TRUE(LiftedCells(w).empty());
    EXPECT_EQ(w.ws().letters_[0][1]->textComponent_->node().scale.x, 1.0f);
    EXPECT_EQ(w.Lines(), 0);
    EXPECT_EQ(w.ws().SolvedWords_, 0);
    for (SceneNode* e : w.Entries()) EXPECT_FALSE(w.Ticked(e));
    EXPECT_THAT(w.Heard(), ElementsAre("ws_miss"));
    // The missed line pales towards the grid where it lay, then is gone.
    ASSERT_EQ(w.ws().parts().missesPanel->Children().size(), 1u);
    SceneNode* ghost = w.ws().parts().missesPanel->Children()[0];
    w.Seconds(0.15);
    const Color fading = ghost->Find("Line")->GetComponent<SpriteDrawing>()->color;
    EXPECT_GT(fading.b, drawn.b);
    EXPECT_LT(fading.r + fading.g + fading.b, 3 * 0.99f);
    w.Seconds(0.3);
    EXPECT_FALSE(ghost->activeSelf());

    // A tap on one cell draws no line out, so it misses nothing and says nothing.
    w.DragThrough({{3, 3}});
    EXPECT_THAT(w.Heard(), ::testing::Not(Contains("ws_miss")));
}

TEST(WordSearchFeedback, AFoundWordsEntryTakesItsLinesColourAndPops) {
    ThreadSafeRandom::ThisThreadsRandom().Seed(6);
    WordSearchWorld w(8);
    w.Enter();
    const auto placed = w.Placed();
    ASSERT_GE(placed.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        const Color line = w.ws().lineColor[static_cast<size_t>(w.ws().lineColorIndex_)];
        w.Find(placed[k]);
        SceneNode* entry = w.Entries()[k];
        ASSERT_TRUE(w.Ticked(entry));
        // The word stays readable: it is drawn after its wash, the stroke after the word.
        const std::vector<DrawItem> order = DrawOrder(*w.engine);
        auto at = [&](const SceneNode* n) {
            return std::find_if(order.begin(), order.end(),
                                [&](const DrawItem& d) { return d.node == n; }) -
                   order.begin();
        };
        EXPECT_LT(at(entry->Find("Image/Wash")), at(entry));
        EXPECT_GT(at(entry->Find("Image/Strike")), at(entry));
        EXPECT_EQ(entry->Find("Image/Wash")->GetComponent<SpriteDrawing>()->color, line);
        auto* anim = entry->GetComponent<AnimationPlayer>();
        EXPECT_EQ(anim->currentState(), "Found");
        EXPECT_TRUE(anim->IsPlaying());
        w.Seconds(0.5);
        EXPECT_FALSE(anim->IsPlaying());
        EXPECT_EQ(entry->scale.x, 1.0f);
    }
    EXPECT_NE(w.Entries()[0]->Find("Image/Wash")->GetComponent<SpriteDrawing>()->color,
              w.Entries()[1]->Find("Image/Wash")->GetComponent<SpriteDrawing>()->color);
    // An entry not found yet keeps the list's plain look and does not move.
    EXPECT_EQ(w.Entries()[2]->GetComponent<AnimationPlayer>()->currentState(), "");
}
