// The referee of the Tic-Tac-Toe board: judges every move for a win or a draw, keeps the score
// of each cell for the player who moves next, and carries out the computer's move.
#pragma once

#include <vector>

#include "board_rules.h"
#include "platform/component.h"
#include "player.h"

class GridCellScript;
class GUIHandler;

class BoardManager : public Component, public BoardRules {
    QUARTET_COMPONENT(BoardManager)
  public:
    std::vector<Ref<GridCellScript>> gridCells;  // set by the scene, in index order
    Ref<GUIHandler> gHandler;
    int pieceToPlayNext = 0;
    Scores scoreBoard{};

    void Start() override;

    void InitScoreboard();
    void ClearBoard();
    // Reads the cells; notes the opponent of the player holding the turn in pieceToPlayNext.
    Board GetBoardAsInts();
    // Answer to a cell's "RefreshScores": end of match, or new scores for the next player.
    void RefreshScores();
    int GetBestMove();
    int GetScoreFor(int nextPlayer, int i, const Board& board);
    void SetCellsCountersFor(int friendPiece, int pos, int& friendCounter, int& foeCounter,
                             const Board& board, Directions dir);
    void AIPlayMoveAt(int cell, pieces piece);
    bool WasWinnerX() const { return pieceToPlayNext == O_CELL; }

    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;
};
