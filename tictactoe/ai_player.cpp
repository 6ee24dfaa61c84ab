// The computer's delayed move, and dropping it when its match ends early.
#include "ai_player.h"

#include <nlohmann/json.hpp>

#include "board_manager.h"
#include "platform/engine.h"

void AIPlayer::Start() {
    board.Reset(engine().FindComponent<BoardManager>());
    if (!board) engine().log().Write("ERROR: Could not find BoardManager script!");
}

void AIPlayer::PlayAIMove(pieces piece) {
    if (!board) return;
    DoMove(board->GetBestMove(), piece);
}

void AIPlayer::DoMove(int move, pieces piece) {
    CancelPendingMove();
    pending_ = engine().delayed().StartRoutine(
        *this,
        [this, move, piece]() -> std::optional<double> {
            pending_ = 0;
            if (board) board->AIPlayMoveAt(move, piece);
            return std::nullopt;
        },
        kMoveDelay);
}

void AIPlayer::CancelPendingMove() {
    if (pending_ == 0) return;
    engine().delayed().Cancel(pending_);
    pending_ = 0;
}

bool AIPlayer::HasPendingMove() const {
    // A routine also ends when its owner is switched off.
    return pending_ != 0 && engine().delayed().IsPending(*this);
}

void AIPlayer::Expose(nlohmann::json& out) const {
    out["movePending"] = HasPendingMove();
}
