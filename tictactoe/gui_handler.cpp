// The match: start, moves from touches and keys, turn passing, indicators and results.
#include "gui_handler.h"

#include <nlohmann/json.hpp>

#include "ai_player.h"
#include "board_manager.h"
#include "grid_cell_script.h"
#include "platform/engine.h"
#include "platform/widgets/collider.h"

namespace {
using GameStates = GameInfo::GameStates;
}  // namespace

void GUIHandler::Start() {
    gInfo.emplace(engine().log());  // a value member: making it cannot fail
    mainCamera.Reset(Camera::Main(engine()));
    if (!mainCamera) engine().log().Write("Error: Unable to find MainCamera");
    board.Reset(engine().FindComponent<BoardManager>());
    aiPlayer.Reset(engine().FindComponent<AIPlayer>());
    gInfo->SetPlayer(GameInfo::_PLAYER1, beings::Human, "Player 1", pieces::O);
    gInfo->SetPlayer(GameInfo::_PLAYER2, beings::AI, "COM", pieces::X);
    for (const Ref<SceneNode>* ref :
         {&player1_Computer, &player1_Human, &player1_X, &player1_O, &player2_Computer,
          &player2_Human, &player2_X, &player2_O, &txt_Draw, &txt_Plr1Wins, &txt_Plr2Wins}) {
        if (!*ref) {
            engine().log().Write(
                "GUI Transforms missing! Did you forget to add them in the Editor?");
            break;
        }
    }
    Show(txt_Plr1Wins, false);
    Show(txt_Plr2Wins, false);
    Show(txt_Draw, false);
    InitGame();
}

void GUIHandler::InitGame() {
    const bool p1IsX = gInfo->GetPlayerPiece(GameInfo::_PLAYER1) == pieces::X;
    Show(player1_Computer, false);
    Show(player1_Human, false);
    Show(player1_O, !p1IsX);
    Show(player1_X, p1IsX);
    Show(player2_Computer, false);
    Show(player2_Human, false);
    Show(player2_O, false);
    Show(player2_X, false);
    if (board) board->ClearBoard();
    gInfo->SetState(GameStates::playing_plr1);
    CheckAndPlayAI();
}

bool GUIHandler::MatchInProgress() const {
    return gInfo && (gInfo->state() == GameStates::playing_plr1 ||
                     gInfo->state() == GameStates::playing_plr2);
}

void GUIHandler::LateUpdate() {
    if (!gInfo || suspendInteractions) return;
    UpdateIndicators();
    Input& input = engine().input();
    if (input.PrimaryReleased()) HandleRelease(input.ReleasePosition());
    HandleKeys();
}

void GUIHandler::UpdateIndicators() {
    if (MatchInProgress()) {
        const bool first = gInfo->state() == GameStates::playing_plr1;
        const int current = first ? GameInfo::_PLAYER1 : GameInfo::_PLAYER2;
        const bool currentIsX = gInfo->GetPlayerPiece(current) == pieces::X;
        Show(first ? player1_Label : player2_Label, true);
        Show(first ? player1_O : player2_O, !currentIsX);
        Show(first ? player1_X : player2_X, currentIsX);
        Show(first ? player2_Label : player1_Label, false);
        Show(first ? player2_O : player1_O, false);
        Show(first ? player2_X : player1_X, false);
    } else if (gInfo->state() == GameStates::inGUI) {
        const bool p1IsX = gInfo->GetPlayerPiece(GameInfo::_PLAYER1) == pieces::X;
        const bool p2IsX = gInfo->GetPlayerPiece(GameInfo::_PLAYER2) == pieces::X;
        const bool p1Human = gInfo->player1.PlayerIs() == beings::Human;
        Show(player1_Label, true);
        Show(player2_Label, true);
        Show(player1_Computer, !p1Human);
        Show(player1_Human, p1Human);
        Show(player1_O, !p1IsX);
        Show(player1_X, p1IsX);
        Show(player2_O, !p2IsX);
        Show(player2_X, p2IsX);
    }
}

void GUIHandler::HandleRelease(Vec2 canvasPoint) {
    Camera* camera = mainCamera ? mainCamera.get() : Camera::Main(engine());
    if (!camera) return;
    SceneNode* hit = engine().Pick2D(camera->ScreenToScene(canvasPoint));
    if (!hit || CoveredByInterface(canvasPoint, *hit)) return;
    if (MatchInProgress()) {
        if (hit->tag == "btn_RESIGN") {
            gInfo->SetState(GameStates::inGUI);
            // Our choice: the computer's pending answer belongs to the resigned match and is
            // dropped, so it can never land on the board of the next one.
            if (aiPlayer) aiPlayer->CancelPendingMove();
        } else if (hit->tag == "gridCell" && HumanToMove()) {
            if (auto* cell = hit->GetComponent<GridCellScript>()) TakeCell(*cell);
        }
    } else if (gInfo->state() == GameStates::inGUI && hit->tag == "btn_PLAY") {
        InitGame();
    }
}

void GUIHandler::HandleKeys() {
    if (!MatchInProgress() || !HumanToMove() || !board) return;
    for (const std::string& key : engine().input().KeysThisFrame()) {
        std::string digit = key.rfind("Keypad ", 0) == 0 ? key.substr(7) : key;
        if (digit.size() != 1 || digit[0] < '1' || digit[0] > '9') continue;
        const size_t index = static_cast<size_t>(digit[0] - '1');
        if (index >= board->gridCells.size()) continue;
        GridCellScript* cell = board->gridCells[index].get();
        if (!cell) continue;
        // A key stands for a touch on the cell's centre, so a panel over the board takes it.
        const Rect r = cell->node().ScreenRect();
        if (CoveredByInterface({r.x + r.w / 2, r.y + r.h / 2}, cell->node())) continue;
        TakeCell(*cell);
        engine().input().Use(key);
        return;  // the turn has passed
    }
}

bool GUIHandler::HumanToMove() {
    Player* current = gInfo->GetCurrentPlayer();
    return current && current->PlayerIs() == beings::Human;
}

void GUIHandler::TakeCell(GridCellScript& cell) {
    if (cell.state() != GridCellScript::CellStates::empty) return;
    Player* current = gInfo->GetCurrentPlayer();
    const bool isX = current && current->PlayingAs() == pieces::X;
    cell.SetState(isX ? GridCellScript::CellStates::X : GridCellScript::CellStates::O);
    NextTurn();
}

bool GUIHandler::CoveredByInterface(Vec2 canvasPoint, const SceneNode& target) {
    SceneNode* widget = engine().PickWidget(canvasPoint);
    return widget && !target.IsAncestorOf(widget);
}

void GUIHandler::NextTurn() {
    if (gInfo->state() == GameStates::playing_plr1)
        gInfo->SetState(GameStates::playing_plr2);
    else if (gInfo->state() == GameStates::playing_plr2)
        gInfo->SetState(GameStates::playing_plr1);
    CheckAndPlayAI();
}

void GUIHandler::CheckAndPlayAI() {
    if (gInfo->state() == GameStates::inGUI) return;
    Player* current = gInfo->GetCurrentPlayer();
    if (!current || current->PlayerIs() == beings::Human) return;
    if (aiPlayer) aiPlayer->PlayAIMove(current->PlayingAs());
}

void GUIHandler::GameWon() {
    const int next = board ? board->pieceToPlayNext : 0;
    const bool p1IsX = gInfo->GetPlayerPiece(GameInfo::_PLAYER1) == pieces::X;
    const bool player1Won =
        (next == BoardRules::O_CELL && p1IsX) || (next == BoardRules::X_CELL && !p1IsX);
    if (player1Won)
        DoPlayer1WinsAnim();
    else
        DoPlayer2WinsAnim();
    gInfo->GameWon(player1Won ? GameInfo::_PLAYER1 : GameInfo::_PLAYER2);
    gInfo->SetState(GameStates::inGUI);
}

void GUIHandler::GameDrawn() {
    gInfo->GameDrawn();
    DoItsADrawAnim();
    gInfo->SetState(GameStates::inGUI);
}

void GUIHandler::ShowResult(const Ref<SceneNode>& text) {
    suspendInteractions = true;
    Show(text, true);
    engine().delayed().StartRoutine(
        *this,
        [this, text]() -> std::optional<double> {
            Show(text, false);
            suspendInteractions = false;
            InitGame();
            return std::nullopt;
        },
        kResultSeconds);
}

int GUIHandler::GetCurrentPlayerPieceAsInt() {
    Player* current = gInfo ? gInfo->GetCurrentPlayer() : nullptr;
    return current && current->PlayingAs() == pieces::X ? BoardRules::X_CELL : BoardRules::O_CELL;
}

const MethodTable& GUIHandler::Methods() const {
    static const MethodTable t{
        {"InitGame", Method(&GUIHandler::InitGame)},
        {"NextTurn", Method(&GUIHandler::NextTurn)},
        {"DoPlayer1WinsAnim", Method(&GUIHandler::DoPlayer1WinsAnim)},
        {"DoPlayer2WinsAnim", Method(&GUIHandler::DoPlayer2WinsAnim)},
        {"DoItsADrawAnim", Method(&GUIHandler::DoItsADrawAnim)},
    };
    return t;
}

void GUIHandler::Expose(nlohmann::json& out) const {
    out["suspendInteractions"] = suspendInteractions;
    if (!gInfo) return;
    out["state"] = GameStateName(gInfo->state());
    auto player = [](const Player& p) {
        return nlohmann::json{{"name", p.PlayerName()}, {"isX", p._isX},
                              {"isHuman", p._isHuman},  {"score", p.score},
                              {"won", p.won},           {"lost", p.lost},
                              {"drawn", p.drawn},       {"totalGames", p.totalGames}};
    };
    out["gInfo"] = {{"player1", player(gInfo->player1)}, {"player2", player(gInfo->player2)}};
}
