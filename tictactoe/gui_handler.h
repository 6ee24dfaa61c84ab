// The Tic-Tac-Toe turn controller: owns the match, turns pointer releases and number keys into
// moves, passes the turn, keeps the player indicators current and shows each result for three
// seconds before the next match starts by itself.
#pragma once

#include <optional>
#include <string>

#include "game_info.h"
#include "platform/component.h"
#include "platform/geometry.h"

class AIPlayer;
class BoardManager;
class Camera;
class GridCellScript;
class SceneNode;

class GUIHandler : public Component {
    QUARTET_COMPONENT(GUIHandler)
  public:
    static constexpr double kResultSeconds = 3.0;

    Ref<SceneNode> player1_Label;
    Ref<SceneNode> player1_Computer;
    Ref<SceneNode> player1_Human;
    Ref<SceneNode> player1_X;
    Ref<SceneNode> player1_O;
    Ref<SceneNode> player2_Label;
    Ref<SceneNode> player2_Computer;
    Ref<SceneNode> player2_Human;
    Ref<SceneNode> player2_X;
    Ref<SceneNode> player2_O;
    Ref<SceneNode> txt_Draw;
    Ref<SceneNode> txt_Plr1Wins;
    Ref<SceneNode> txt_Plr2Wins;
    Ref<Camera> mainCamera;
    std::optional<GameInfo> gInfo;
    Ref<BoardManager> board;
    Ref<AIPlayer> aiPlayer;
    bool suspendInteractions = false;

    void Start() override;
    // Display and input, after the frame's other work.
    void LateUpdate() override;

    void InitGame();
    void NextTurn();
    void CheckAndPlayAI();
    void GameWon();
    void GameDrawn();
    void DoPlayer1WinsAnim() { ShowResult(txt_Plr1Wins); }
    void DoPlayer2WinsAnim() { ShowResult(txt_Plr2Wins); }
    void DoItsADrawAnim() { ShowResult(txt_Draw); }
    int GetCurrentPlayerPieceAsInt();

    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;

  private:
    bool MatchInProgress() const;
    void UpdateIndicators();
    void HandleRelease(Vec2 canvasPoint);
    void HandleKeys();
    // The human puts its piece on the cell, if it is free.
    void TakeCell(GridCellScript& cell);
    bool HumanToMove();
    // True when an interface widget (a panel, a fade, a menu button) lies over the point and
    // does not belong to `target`: the touch is that widget's, not the board's.
    bool CoveredByInterface(Vec2 canvasPoint, const SceneNode& target);
    void ShowResult(const Ref<SceneNode>& text);
};
