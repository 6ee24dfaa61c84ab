// The match's cues, recomputed every frame from the turn controller's state.
#include "match_cues.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "board_manager.h"
#include "grid_cell_script.h"
#include "gui_handler.h"
#include "platform/scene_node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/picture.h"

namespace {
Picture* Face(const Ref<Button>& button) {
    return button ? button->node().GetComponent<Picture>() : nullptr;
}
}  // namespace

void TTT_MatchCues::Start() {
    if (Picture* p = Face(playButton)) playTint_ = p->color;
    if (Picture* p = Face(resignButton)) resignTint_ = p->color;
}

void TTT_MatchCues::Offer(const Ref<Button>& button, Color own, bool on) {
    if (Button* b = button.get()) b->interactable = on;
    if (Picture* p = Face(button)) p->color = on ? own : unavailableTint;
}

TTT_MatchCues::Phase TTT_MatchCues::phase() const {
    const GUIHandler* g = gui.get();
    if (!g || !g->gInfo) return Phase::Playing;
    if (g->suspendInteractions) return Phase::Result;
    return g->gInfo->state() == GameInfo::GameStates::inGUI ? Phase::Waiting : Phase::Playing;
}

void TTT_MatchCues::LateUpdate() {
    const Phase now = phase();
    Offer(playButton, playTint_, now == Phase::Waiting);
    Offer(resignButton, resignTint_, now == Phase::Playing);
    Show(boardShade, now == Phase::Waiting);
    Show(playHint, now == Phase::Waiting);
    Show(playHalo, now == Phase::Waiting);
    for (const Ref<SceneNode>& mark : turnMarks) Show(mark, now == Phase::Playing);
    ShowWinningLine(now == Phase::Result);
}

void TTT_MatchCues::ShowWinningLine(bool show) {
    std::optional<std::array<int, 3>> line;
    if (show && board) {
        BoardRules::Board cells{};
        for (size_t i = 0; i < board->gridCells.size() && i < cells.size(); ++i)
            if (const GridCellScript* cell = board->gridCells[i].get())
                cells[i] = static_cast<int>(cell->state());
        line = BoardRules::WinningLine(cells);
    }
    for (size_t i = 0; i < winGlows.size(); ++i) {
        const bool lit =
            line && std::find(line->begin(), line->end(), static_cast<int>(i)) != line->end();
        Show(winGlows[i], lit);
    }
}

void TTT_MatchCues::Expose(nlohmann::json& out) const {
    static const char* const kNames[] = {"Playing", "Result", "Waiting"};
    out["phase"] = kNames[static_cast<int>(phase())];
}
