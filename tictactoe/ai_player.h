// The computer player: takes the board's best cell for its piece and plays it 1.5 s later.
#pragma once

#include "platform/component.h"
#include "platform/delayed_call.h"
#include "player.h"

class BoardManager;

class AIPlayer : public Component {
    QUARTET_COMPONENT(AIPlayer)
  public:
    static constexpr double kMoveDelay = 1.5;

    Ref<BoardManager> board;

    void Start() override;
    // Chooses now, from the scores the last refresh computed, and plays after the pause.
    void PlayAIMove(pieces piece);
    // The timed routine that puts the piece down after the pause.
    void DoMove(int move, pieces piece);
    // Drops a move still waiting (the match it belonged to is over).
    void CancelPendingMove();
    bool HasPendingMove() const;

    void Expose(nlohmann::json& out) const override;

  private:
    DelayedCall::Id pending_ = 0;
};
