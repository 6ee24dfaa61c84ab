// Board refresh after each move and the computer's move, over the pure scoring rules.
#include "board_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "grid_cell_script.h"
#include "gui_handler.h"
#include "platform/engine.h"

void BoardManager::Start() {
    gHandler.Reset(engine().FindComponent<GUIHandler>());
    if (!gHandler) engine().log().Write("ERROR: Could not find GUIHandler script!");
    InitScoreboard();
}

void BoardManager::InitScoreboard() {
    pieceToPlayNext = 0;
    scoreBoard.fill(0);
    // Matters only if the computer ever opened a match.
    if (engine().random().Value() >= RANDOMFACTOR) scoreBoard[4] = 5;
}

void BoardManager::ClearBoard() {
    for (auto& ref : gridCells)
        if (GridCellScript* cell = ref.get()) cell->SetState(GridCellScript::CellStates::empty);
    InitScoreboard();
}

BoardManager::Board BoardManager::GetBoardAsInts() {
    Board board;
    board.fill(EMPTYCELL);
    const size_t n = std::min<size_t>(gridCells.size(), BOARDDIMENSIONS);
    for (size_t i = 0; i < n; ++i)
        if (GridCellScript* cell = gridCells[i].get()) board[i] = static_cast<int>(cell->state());
    // The mover still holds the turn while its move is judged, so the next piece is the other.
    const int current = gHandler ? gHandler->GetCurrentPlayerPieceAsInt() : O_CELL;
    pieceToPlayNext = current == X_CELL ? O_CELL : X_CELL;
    return board;
}

void BoardManager::RefreshScores() {
    const Board board = GetBoardAsInts();
    const int winner = HasGameBeenWon(board);
    const bool full =
        std::none_of(board.begin(), board.end(), [](int v) { return v == EMPTYCELL; });
    if (winner == 0 && full && gHandler) gHandler->GameDrawn();
    if (winner != 0) {
        if (gHandler) gHandler->GameWon();
        return;
    }
    for (int i = 0; i < BOARDDIMENSIONS; ++i)
        scoreBoard[i] = GetScoreFor(pieceToPlayNext, i, board);
}

int BoardManager::GetBestMove() {
    return BoardRules::GetBestMove(scoreBoard, engine().random());
}

int BoardManager::GetScoreFor(int nextPlayer, int i, const Board& board) {
    return BoardRules::GetScoreFor(nextPlayer, i, board, engine().random(), engine().log());
}

void BoardManager::SetCellsCountersFor(int friendPiece, int pos, int& friendCounter,
                                       int& foeCounter, const Board& board, Directions dir) {
    BoardRules::SetCellsCountersFor(friendPiece, pos, friendCounter, foeCounter, board, dir,
                                    engine().log());
}

void BoardManager::AIPlayMoveAt(int cell, pieces piece) {
    if (cell < 0 || static_cast<size_t>(cell) >= gridCells.size()) return;
    if (GridCellScript* target = gridCells[cell].get())
        target->SetState(piece == pieces::X ? GridCellScript::CellStates::X
                                            : GridCellScript::CellStates::O);
    if (gHandler) gHandler->NextTurn();
}

const MethodTable& BoardManager::Methods() const {
    static const MethodTable t{{"RefreshScores", Method(&BoardManager::RefreshScores)}};
    return t;
}

void BoardManager::Expose(nlohmann::json& out) const {
    out["pieceToPlayNext"] = pieceToPlayNext;
    out["scoreBoard"] = scoreBoard;
}
