// A small Tic-Tac-Toe scene for the match tests: a 3x3 board of 200-unit cells at the canvas
// origin, resign and play buttons below it, the indicators and result texts as plain nodes,
// and an optional panel that covers the board.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/widgets/collider.h"
#include "platform/widgets/picture.h"
#include "tictactoe/ai_player.h"
#include "tictactoe/board_manager.h"
#include "tictactoe/grid_cell_script.h"
#include "tictactoe/gui_handler.h"
#include "tictactoe/xo_script.h"

struct MatchSceneOptions {
    bool withCamera = true;
    bool withGuiHandler = true;
    bool withBoard = true;
    bool withMarks = true;
    bool withIndicators = true;
};

inline void BuildMatchScene(Engine&, SceneNode& root, const MatchSceneOptions& o) {
    if (o.withCamera) root.AddChild("Main Camera")->AddComponent<Camera>();
    SceneNode* boardNode = root.AddChild("Board");
    boardNode->SetRect(0, 0, 600, 600);
    BoardManager* board = o.withBoard ? boardNode->AddComponent<BoardManager>() : nullptr;
    GUIHandler* gui = o.withGuiHandler ? boardNode->AddComponent<GUIHandler>() : nullptr;
    boardNode->AddComponent<AIPlayer>();
    for (int i = 0; i < 9; ++i) {
        SceneNode* cell = boardNode->AddChild("Cell" + std::to_string(i));
        cell->SetRect(i % 3 * 200.0f, i / 3 * 200.0f, 200, 200);
        cell->tag = "gridCell";
        cell->AddComponent<Collider2D>();
        auto* script = cell->AddComponent<GridCellScript>();
        if (board) board->gridCells.emplace_back(script);
        if (!o.withMarks) continue;
        for (const char* kind : {"X", "O"}) {
            SceneNode* mark = cell->AddChild(kind);
            mark->Stretch();
            if (kind[0] == 'X') mark->tag = "cellX";
            mark->AddComponent<Picture>()->raycastTarget = false;
            mark->AddComponent<XOScript>();
        }
    }
    auto button = [&](const char* name, const char* tag, float x) {
        SceneNode* n = root.AddChild(name);
        n->SetRect(x, 700, 200, 100);
        n->tag = tag;
        n->AddComponent<Collider2D>();
    };
    button("Resign", "btn_RESIGN", 0);
    button("Play", "btn_PLAY", 300);
    SceneNode* panel = root.AddChild("Panel");
    panel->SetRect(0, 0, 600, 600);
    panel->AddComponent<Picture>();  // catches the pointer
    panel->SetActive(false);
    if (!gui || !o.withIndicators) return;
    auto plain = [&](const char* name) { return Ref<SceneNode>(root.AddChild(name)); };
    gui->player1_Label = plain("P1Label");
    gui->player1_Computer = plain("P1Computer");
    gui->player1_Human = plain("P1Human");
    gui->player1_X = plain("P1X");
    gui->player1_O = plain("P1O");
    gui->player2_Label = plain("P2Label");
    gui->player2_Computer = plain("P2Computer");
    gui->player2_Human = plain("P2Human");
    gui->player2_X = plain("P2X");
    gui->player2_O = plain("P2O");
    gui->txt_Draw = plain("Draw");
    gui->txt_Plr1Wins = plain("Plr1Wins");
    gui->txt_Plr2Wins = plain("Plr2Wins");
}

class TicTacToeMatch : public ::testing::Test {
  protected:
    void Load(MatchSceneOptions options = {}) {
        HeadlessOptions headless;
        headless.resourceRoot = QUARTET_TEST_RESOURCES;
        engine = MakeHeadlessEngine(headless);
        engine->scenes().Register(
            "Match", [options](Engine& e, SceneNode& root) { BuildMatchScene(e, root, options); });
        engine->scenes().LoadScene("Match");
        engine->Frame(1.0 / 60);  // the scene comes alive
        engine->Frame(1.0 / 60);  // its first frame
        gui = engine->FindComponent<GUIHandler>();
        board = engine->FindComponent<BoardManager>();
        ai = engine->FindComponent<AIPlayer>();
    }
    SceneNode* Node(const std::string& path) { return engine->FindPath(path); }
    bool Shown(const std::string& path) { return Node(path)->activeSelf(); }
    GridCellScript& Cell(int i) {
        return *Node("Board/Cell" + std::to_string(i))->GetComponent<GridCellScript>();
    }
    // A touch released over the middle of a node, then one frame.
    void Tap(const std::string& path) {
        Vec2 p = Node(path)->ScreenRect().Center();
        engine->input().PointerDown(p);
        engine->input().PointerUp(p);
        engine->Frame(1.0 / 60);
    }
    void TapCell(int i) { Tap("Board/Cell" + std::to_string(i)); }
    void PressKey(const std::string& key) {
        engine->input().Key(key);
        engine->Frame(1.0 / 60);
    }
    // Cells in reading order as 'O', 'X' and '.'.
    std::string Cells() {
        std::string s;
        for (int i = 0; i < 9; ++i) s += ".OX"[static_cast<int>(Cell(i).state())];
        return s;
    }
    int Count(char piece) {
        const std::string s = Cells();
        return static_cast<int>(std::count(s.begin(), s.end(), piece));
    }
    // Puts pieces on the board without judging it, as if the moves had been made.
    void Arrange(const std::string& cells) {
        for (int i = 0; i < 9; ++i) {
            Cell(i)._state = static_cast<GridCellScript::CellStates>(cells[i] == 'O'   ? 1
                                                                     : cells[i] == 'X' ? 2
                                                                                       : 0);
            Cell(i).stateHasChanged = true;
        }
    }
    void Advance(double seconds) { AdvanceSeconds(*engine, seconds); }
    GameInfo::GameStates State() { return gui->gInfo->state(); }

    std::unique_ptr<Engine> engine;
    GUIHandler* gui = nullptr;
    BoardManager* board = nullptr;
    AIPlayer* ai = nullptr;
};
