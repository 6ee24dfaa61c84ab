// WS_GameManager: the line that follows a drag over the grid, the shapes the difficulty allows,
// the exact word check forwards and backwards, and ticking a word off the list.
#include <algorithm>
#include <cmath>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/widgets/sprite_drawing.h"
#include "shell/manager_access.h"
#include "wordsearch/ws_game_manager.h"
#include "wordsearch/ws_line_behavior.h"

namespace {
constexpr float kLineScale = 0.6f;

void RemoveChildrenNow(Engine& engine, const Ref<SceneNode>& parent) {
    if (!parent) return;
    std::vector<SceneNode*> old = parent->Children();
    for (SceneNode* n : old) engine.DestroyImmediate(n);
}

void Paint(const Ref<SceneNode>& part, Color color, int order) {
    if (!part) return;
    if (auto* s = part->GetComponent<SpriteDrawing>()) s->color = color;
    part->order = order;
}
}  // namespace

Vec2 WS_GameManager::CellCentre(int row, int col) const {
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= letters_.size()) return {};
    const auto& cells = letters_[static_cast<size_t>(row)];
    if (static_cast<size_t>(col) >= cells.size() || !cells[static_cast<size_t>(col)]) return {};
    Rect r = cells[static_cast<size_t>(col)]->node().ScreenRect();
    // In the lines' own space, which a landscape arrangement moves and scales with the grid.
    Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    Affine toLines;
    if (linesPanel && linesPanel->WorldTransform().Invert(toLines)) centre = toLines.Apply(centre);
    return centre;
}

void WS_GameManager::PressLetter(int row, int col) {
    if (InWinScene || dragging || !LineTemplate || !linesPanel) return;
    SceneNode* line = engine().Instantiate(*LineTemplate, *linesPanel);
    currentLine_ = line;
    line->Place({0, 0}, CellCentre(row, col), {0, 0});
    line->scale = {kLineScale, kLineScale};
    auto* behavior = line->GetComponent<WS_LineBehavior>();
    if (behavior) {
        Color color = lineColor.empty()
                          ? Color::White()
                          : lineColor[static_cast<size_t>(lineColorIndex_) % lineColor.size()];
        for (const Ref<SceneNode>* part : {&behavior->start_, &behavior->line_, &behavior->end_})
            Paint(*part, color, lineOrderInLayer_);
        behavior->startPointPosition_ = RowCol(row, col);
    }
    dragging = true;
    LiftCells();
}

void WS_GameManager::LiftCells() {
    for (const RowCol& rc : lifted_)
        if (rc.row_ < static_cast<int>(letters_.size()) &&
            rc.col_ < static_cast<int>(letters_[static_cast<size_t>(rc.row_)].size()))
            if (auto& cell = letters_[static_cast<size_t>(rc.row_)][static_cast<size_t>(rc.col_)])
                cell->SetLifted(false);
    lifted_.clear();
    auto* behavior = currentLine_ ? currentLine_->GetComponent<WS_LineBehavior>() : nullptr;
    if (!dragging || !behavior) return;
    const RowCol a = behavior->startPointPosition_;
    const RowCol b = behavior->endPointPosition_.value_or(a);
    const int n = std::max(std::abs(b.row_ - a.row_), std::abs(b.col_ - a.col_));
    const int dr = (b.row_ > a.row_) - (b.row_ < a.row_),
              dc = (b.col_ > a.col_) - (b.col_ < a.col_);
    for (int i = 0; i <= n; ++i) {
        const int r = a.row_ + i * dr, k = a.col_ + i * dc;
        if (r < 0 || k < 0 || r >= static_cast<int>(letters_.size()) ||
            k >= static_cast<int>(letters_[static_cast<size_t>(r)].size()))
            continue;
        if (auto& cell = letters_[static_cast<size_t>(r)][static_cast<size_t>(k)]) {
            cell->SetLifted(true);
            lifted_.emplace_back(r, k);
        }
    }
}

void WS_GameManager::FadeMissedLine() {
    auto* behavior = currentLine_ ? currentLine_->GetComponent<WS_LineBehavior>() : nullptr;
    // Only a line that was drawn out misses; a tap on one cell just goes.
    if (!behavior || !behavior->endPointPosition_ || !parts_.missesPanel) return;
    PlayEffect(parts_.missClip);
    // Lines that faded before are spent: only the newest is kept while it fades.
    RemoveChildrenNow(engine(), parts_.missesPanel);
    SceneNode* ghost = engine().Instantiate(*currentLine_, *parts_.missesPanel);
    auto* anim = ghost->GetComponent<AnimationPlayer>();
    auto* parts = ghost->GetComponent<WS_LineBehavior>();
    if (!anim || !parts || !anim->states.count("Miss")) return;
    // The parts overlap, so they pale towards the grid's colour together rather than fade
    // through each other.
    Clip& clip = anim->states["Miss"].clip;
    for (const Ref<SceneNode>* part : {&parts->start_, &parts->line_, &parts->end_}) {
        auto* sprite = *part ? (*part)->GetComponent<SpriteDrawing>() : nullptr;
        if (!sprite) continue;
        const Color from = sprite->color, to = parts_.missFadeTo;
        clip.Add((*part)->name, AnimProperty::Color)
            .KeyColor(0, from.r, from.g, from.b, 1, Ease::EaseIn)
            .KeyColor(clip.duration, to.r, to.g, to.b, 1);
    }
    anim->Play("Miss");
}

bool WS_GameManager::IsCorrectLine(int row, int col) const {
    auto* behavior = currentLine_ ? currentLine_->GetComponent<WS_LineBehavior>() : nullptr;
    if (!behavior) return false;
    int r0 = behavior->startPointPosition_.row_, c0 = behavior->startPointPosition_.col_;
    const WordDirections& d = wordDirections_;
    if (row == r0 && col == c0) return false;
    if (row == r0 && (d.right_ || d.left_)) return true;
    if (col == c0 && (d.down_ || d.up_)) return true;
    if (std::abs(row - r0) == std::abs(col - c0) &&
        (d.rightDown_ || d.rightUp_ || d.leftDown_ || d.leftUp_))
        return true;
    return false;
}

void WS_GameManager::Drag(int row, int col) {
    if (!dragging || !IsCorrectLine(row, col)) return;
    auto* behavior = currentLine_->GetComponent<WS_LineBehavior>();
    // The parts live in the line's own space, which is scaled about the pressed cell.
    Vec2 start = CellCentre(behavior->startPointPosition_.row_, behavior->startPointPosition_.col_);
    Vec2 delta = CellCentre(row, col) - start;
    Vec2 local{delta.x / kLineScale, delta.y / kLineScale};
    float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // The angle as the scene measures it, counter-clockwise with y up (the canvas has y down).
    float angle = std::atan2(-delta.y, delta.x) * 57.29578f;
    if (SceneNode* end = behavior->end_.get()) {
        end->SetActive(true);
        end->position = local;
    }
    if (SceneNode* segment = behavior->line_.get()) {
        segment->SetActive(true);
        segment->position = {local.x / 2, local.y / 2};
        segment->size.x = distance / kLineScale;
    }
    for (const Ref<SceneNode>* part : {&behavior->start_, &behavior->line_, &behavior->end_})
        if (*part) (*part)->rotation = angle;
    behavior->SetEndPos(row, col);
    LiftCells();
    if (CheckWord(false)) {
        if (wordAmount_ == SolvedWords_) {
            SetWinAnimationActive(true);
        } else {
            ++lineOrderInLayer_;
            ++lineColorIndex_;
        }
        dragging = false;
        LiftCells();
    }
}

void WS_GameManager::Release(bool clue) {
    if (!dragging) return;
    if (!clue || !CheckWord(true)) {
        FadeMissedLine();
        if (currentLine_) engine().DestroyImmediate(currentLine_.get());
        currentLine_ = nullptr;
    } else if (wordAmount_ == SolvedWords_) {
        SetWinAnimationActive(true);
    } else {
        ++lineOrderInLayer_;
        ++lineColorIndex_;
    }
    dragging = false;
    LiftCells();
}

bool WS_GameManager::CheckWord(bool clue) {
    auto* behavior = currentLine_ ? currentLine_->GetComponent<WS_LineBehavior>() : nullptr;
    if (!behavior || !behavior->endPointPosition_ || !WSG) return false;
    const wordAndPosition* match = WordAlong(
        behavior->startPointPosition_, *behavior->endPointPosition_, behavior->lineDirection_);
    if (!match) return false;
    MarkWord(match->word_.word_, clue);
    return true;
}

const wordAndPosition* WS_GameManager::WordAlong(RowCol a, RowCol b, Directions direction) const {
    const int dir = static_cast<int>(direction);
    if (!WSG || dir < 0 || dir > 7) return nullptr;
    // A line's direction picks one of four axes; the word may read along it either way.
    struct Axis {
        bool byColumn;  // cells counted and ordered by column (else by row)
        int stepRow, stepCol;
        bool WordDirections::*forward;
        bool WordDirections::*backward;
    };
    static constexpr Axis kAxes[] = {
        {true, 0, 1, &WordDirections::right_, &WordDirections::left_},          // RIGHT, LEFT
        {false, 1, 0, &WordDirections::down_, &WordDirections::up_},            // DOWN, UP
        {true, 1, 1, &WordDirections::rightDown_, &WordDirections::leftUp_},    // RIGHT_DOWN
        {true, -1, 1, &WordDirections::rightUp_, &WordDirections::leftDown_}};  // RIGHT_UP
    const Axis& axis = kAxes[dir / 2];
    const int n = axis.byColumn ? std::abs(a.col_ - b.col_) + 1 : std::abs(a.row_ - b.row_) + 1;
    const bool aFirst = axis.byColumn ? a.col_ <= b.col_ : a.row_ <= b.row_;
    const RowCol first = aFirst ? a : b;
    const RowCol last = aFirst ? b : a;
    const bool forwardFlag = wordDirections_.*axis.forward;
    const bool backwardFlag = wordDirections_.*axis.backward;
    std::u16string forward;
    for (int i = 0; i < n; ++i) {
        const int r = first.row_ + i * axis.stepRow, k = first.col_ + i * axis.stepCol;
        if (r < 0 || k < 0) return nullptr;
        const auto row = static_cast<size_t>(r), col = static_cast<size_t>(k);
        if (row >= letters_.size() || col >= letters_[row].size() || !letters_[row][col])
            return nullptr;
        forward += letters_[row][col]->GetLetter();
    }
    const std::u16string backward(forward.rbegin(), forward.rend());
    // Of the words the letters spell, the one hidden on these very cells comes first, then any
    // other still to find: a word and its reversal in one grid must both be winnable. Only when
    // every match is found already does the line stay over a word found before.
    const wordAndPosition* here = nullptr;
    const wordAndPosition* unfound = nullptr;
    const wordAndPosition* any = nullptr;
    for (const wordAndPosition& placed : WSG->wordList_) {
        const std::u16string& word = placed.word_.word_;
        if (!((forwardFlag && word == forward) || (backwardFlag && word == backward))) continue;
        if (!any) any = &placed;
        if (!StillToFind(word)) continue;
        if (!unfound) unfound = &placed;
        const DirectionStep s = StepOf(placed.direction_);
        const int steps = static_cast<int>(word.size()) - 1;
        const RowCol start(placed.startSquare_.row_, placed.startSquare_.col_);
        const RowCol end(start.row_ + steps * s.row, start.col_ + steps * s.col);
        if (!here && ((start == first && end == last) || (start == last && end == first)))
            here = &placed;
    }
    return here ? here : unfound ? unfound : any;
}

bool WS_GameManager::StillToFind(const std::u16string& word) const {
    if (!wordsPanel) return false;
    for (SceneNode* entry : wordsPanel->Children()) {
        SceneNode* image = entry->Child("Image");
        auto* label = entry->GetComponent<TextLabel>();
        if (image && !image->activeSelf() && label && label->text() == word) return true;
    }
    return false;
}

void WS_GameManager::MarkWord(const std::u16string& word, bool clue) {
    if (!wordsPanel) return;
    for (SceneNode* entry : wordsPanel->Children()) {
        SceneNode* image = entry->Child("Image");
        auto* label = entry->GetComponent<TextLabel>();
        if (!image || image->activeSelf() || !label || label->text() != word) continue;
        image->SetActive(true);
        // The entry takes its line's colour and pops as it is ticked.
        if (!lineColor.empty())
            if (SceneNode* wash = image->Child("Wash"))
                if (auto* s = wash->GetComponent<SpriteDrawing>())
                    s->color = lineColor[static_cast<size_t>(lineColorIndex_) % lineColor.size()];
        if (auto* anim = entry->GetComponent<AnimationPlayer>()) anim->Play("Found");
        ++SolvedWords_;
        PlayEffect(clue ? clueClip : markClip);
        return;
    }
}
