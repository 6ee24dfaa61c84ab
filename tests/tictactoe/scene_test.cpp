// The shipped "TicTacToe" scene, entered from the menu: what the match code relies on (cells in
// index order with colliders and tags, marks, the wired indicators), that every cell and both
// buttons take a touch through the real layout, the sounds, the settings, the way home (button
// and Escape) and the cues that say what the match waits for.
#include <gmock/gmock.h>

#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/widgets/button.h"
#include "platform/widgets/collider.h"
#include "platform/widgets/picture.h"
#include "scenes/menu_scene.h"
#include "scenes/ui_kit.h"
#include "shell/game_manager.h"
#include "tictactoe/board_manager.h"
#include "tictactoe/grid_cell_script.h"
#include "tictactoe/gui_handler.h"
#include "tictactoe/scene/tictactoe_scene.h"
#include "tictactoe/ttt_game_manager.h"
#include "tictactoe/xo_script.h"

using ::testing::IsEmpty;
using GameStates = GameInfo::GameStates;

namespace {
class TicTacToeScene : public ::testing::Test {
  protected:
    void SetUp() override {
        HeadlessOptions o;
        o.resourceRoot = QUARTET_TEST_RESOURCES;
        engine = MakeHeadlessEngine(o);
        engine->scenes().Register("Game", BuildMenuScene);
        engine->scenes().Register("TicTacToe", BuildTicTacToeScene);
        engine->scenes().LoadScene("Game");
        AdvanceSeconds(*engine, 0.5);
        engine->scenes().LoadScene("TicTacToe");
        AdvanceSeconds(*engine, 0.5);
        ASSERT_EQ(engine->scenes().current(), "TicTacToe");
        board = engine->FindComponent<BoardManager>();
        gui = engine->FindComponent<GUIHandler>();
        mixer = dynamic_cast<RecordingMixer*>(&engine->mixer());
    }
    void TapAt(Vec2 p) {
        engine->input().PointerDown(p);
        engine->input().PointerUp(p);
        engine->Frame(1.0 / 60);
    }
    void Tap(const std::string& path) { TapAt(engine->FindPath(path)->ScreenRect().Center()); }
    std::vector<std::string> Clips() {
        std::vector<std::string> out;
        for (const SoundPlay& p : mixer->TakePlays()) out.push_back(p.clip);
        return out;
    }

    std::unique_ptr<Engine> engine;
    BoardManager* board = nullptr;
    GUIHandler* gui = nullptr;
    RecordingMixer* mixer = nullptr;
};
}  // namespace

TEST_F(TicTacToeScene, BoardIsWiredAsTheMatchExpects) {
    EXPECT_THAT(engine->log().TakeLines(), IsEmpty());
    ASSERT_NE(board, nullptr);
    ASSERT_NE(gui, nullptr);
    ASSERT_EQ(board->gridCells.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        GridCellScript* cell = board->gridCells[i].get();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->node().tag, "gridCell");
        EXPECT_NE(cell->node().GetComponent<Collider2D>(), nullptr);
        EXPECT_TRUE(board->node().IsAncestorOf(&cell->node()));
        ASSERT_EQ(cell->xoScripts.size(), 2u);
        int xs = 0;
        for (auto& xo : cell->xoScripts) {
            xs += xo->_isX;
            EXPECT_EQ(xo->_isX, xo->node().tag == "cellX");
            EXPECT_FALSE(xo->IsShown());
        }
        EXPECT_EQ(xs, 1);
        // Index order is reading order on the screen.
        if (i > 0) {
            Rect prev = board->gridCells[i - 1]->node().ScreenRect(), r = cell->node().ScreenRect();
            EXPECT_TRUE(i % 3 ? r.x > prev.x && r.y == prev.y : r.y > prev.y) << i;
        }
    }
    EXPECT_NE(gui->mainCamera.get(), nullptr);
    for (const Ref<SceneNode>* text : {&gui->txt_Draw, &gui->txt_Plr1Wins, &gui->txt_Plr2Wins})
        EXPECT_FALSE((*text)->activeSelf());
    EXPECT_EQ(gui->gInfo->state(), GameStates::playing_plr1);
}

TEST_F(TicTacToeScene, EveryCellAndBothButtonsTakeATouch) {
    for (int i = 0; i < 9; ++i) {
        SceneNode& cell = board->gridCells[i]->node();
        Rect r = cell.ScreenRect();
        for (Vec2 p : {r.Center(), Vec2{r.x + 6, r.y + 6}, Vec2{r.x + r.w - 6, r.y + r.h - 6}})
            EXPECT_EQ(engine->Pick2D(p), &cell) << i;
    }
    Tap("Board/Cell4");
    EXPECT_EQ(board->gridCells[4]->state(), GridCellScript::CellStates::O);
    Tap("ResignButton");
    EXPECT_EQ(gui->gInfo->state(), GameStates::inGUI);
    Tap("PlayButton");
    EXPECT_EQ(gui->gInfo->state(), GameStates::playing_plr1);
    EXPECT_EQ(board->gridCells[4]->state(), GridCellScript::CellStates::empty);
}

TEST_F(TicTacToeScene, PiecesAndResultsPlayTheirSounds) {
    Clips();
    Tap("Board/Cell0");
    AdvanceSeconds(*engine, 1.6);
    EXPECT_THAT(Clips(), ::testing::ElementsAre("ttt_place_o", "ttt_place_x"));

    // A draw on the human's ninth move: the board is arranged as if played.
    const char* cells = "OXOOXXXO.";
    for (int i = 0; i < 9; ++i) {
        auto& cell = *board->gridCells[i];
        cell._state = static_cast<GridCellScript::CellStates>(cells[i] == 'O'   ? 1
                                                              : cells[i] == 'X' ? 2
                                                                                : 0);
    }
    Tap("Board/Cell8");
    AdvanceSeconds(*engine, 0.1);
    EXPECT_THAT(Clips(), ::testing::Contains("ttt_draw"));
    EXPECT_TRUE(gui->txt_Draw->activeSelf());
}

TEST_F(TicTacToeScene, SettingsOpenOverTheBoardAndCloseAgain) {
    Tap("SettingsButton");
    AdvanceSeconds(*engine, 1);
    SceneNode* panel = TTT_GameManager::Instance->Settings.get();
    ASSERT_TRUE(panel->activeSelf());
    // The panel takes the touch, not the cell beneath it.
    Tap("Board/Cell4");
    EXPECT_EQ(board->gridCells[4]->state(), GridCellScript::CellStates::empty);
    Tap("TTT_GameManager/Settings/CanvasSettings/FlagsPanel/DE");
    EXPECT_EQ(GameManager::Instance->language_, Texts::LanguageCode::DE);
    Tap("TTT_GameManager/Settings/CanvasConstantSize/CloseButton");
    AdvanceSeconds(*engine, 1);
    EXPECT_FALSE(panel->activeSelf());
    Tap("Board/Cell4");
    EXPECT_EQ(board->gridCells[4]->state(), GridCellScript::CellStates::O);
    EXPECT_THAT(engine->log().TakeLines(), IsEmpty());
}

TEST_F(TicTacToeScene, HomeGoesBackToTheMenu) {
    Tap("HomeButton");
    AdvanceSeconds(*engine, 1);
    EXPECT_EQ(engine->scenes().current(), "Game");
}

namespace {
bool Active(Engine& e, const std::string& path) {
    SceneNode* n = e.FindPath(path);
    return n && n->activeInHierarchy();
}
}  // namespace

// The cues around the match: who is on turn, what the Play button offers, and the plain
// waiting state after a resignation; the names and pieces of both players show throughout.
TEST_F(TicTacToeScene, CuesSayWhatTheMatchWaitsFor) {
    auto* play = engine->FindPath("PlayButton")->GetComponent<Button>();
    auto* resign = engine->FindPath("ResignButton")->GetComponent<Button>();
    auto bothPlayersShown = [&] {
        for (const char* p : {"Players/Player1/", "Players/Player2/"})
            for (const char* part : {"Name", "Piece"})
                if (!Active(*engine, std::string(p) + part)) return false;
        return true;
    };
    auto waiting = [&] {
        return Active(*engine, "Board/Shade") && Active(*engine, "PlayHint") &&
               Active(*engine, "PlayHalo");
    };
    EXPECT_TRUE(bothPlayersShown());
    EXPECT_FALSE(play->interactable);
    EXPECT_EQ(play->node().GetComponent<Picture>()->color, ui::kUnavailable);
    EXPECT_TRUE(resign->interactable);
    EXPECT_TRUE(Active(*engine, "Players/Player1/Label/Turn"));
    EXPECT_FALSE(Active(*engine, "Players/Player2/Label/Turn"));
    EXPECT_FALSE(waiting());

    Tap("Board/Cell4");
    engine->Frame(1.0 / 60);
    EXPECT_FALSE(Active(*engine, "Players/Player1/Label/Turn"));
    EXPECT_TRUE(Active(*engine, "Players/Player2/Label/Turn"));
    EXPECT_TRUE(bothPlayersShown());

    Tap("ResignButton");
    engine->Frame(1.0 / 60);
    EXPECT_TRUE(waiting());
    EXPECT_TRUE(play->interactable);
    EXPECT_EQ(play->node().GetComponent<Picture>()->color, ui::kOrange);
    EXPECT_FALSE(resign->interactable);
    // Both labels show as the match rules say, but neither claims the turn.
    EXPECT_TRUE(Active(*engine, "Players/Player1/Label"));
    EXPECT_TRUE(Active(*engine, "Players/Player2/Label"));
    EXPECT_FALSE(Active(*engine, "Players/Player1/Label/Turn"));
    EXPECT_FALSE(Active(*engine, "Players/Player2/Label/Turn"));
    EXPECT_TRUE(bothPlayersShown());

    Tap("PlayButton");
    engine->Frame(1.0 / 60);
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(play->interactable);
}

TEST_F(TicTacToeScene, TheWinningThreeLightUpWhileTheResultShows) {
    auto lit = [&] {
        std::string out;
        for (int i = 0; i < 9; ++i)
            out += Active(*engine, "Board/Cell" + std::to_string(i) + "/Win") ? '#' : '.';
        return out;
    };
    const char* cells = "OO.XX....";
    for (int i = 0; i < 9; ++i)
        board->gridCells[i]->_state =
            static_cast<GridCellScript::CellStates>(cells[i] == 'O'   ? 1
                                                    : cells[i] == 'X' ? 2
                                                                      : 0);
    EXPECT_EQ(lit(), ".........");
    Tap("Board/Cell2");
    engine->Frame(1.0 / 60);
    ASSERT_TRUE(gui->txt_Plr1Wins->activeSelf());
    EXPECT_EQ(lit(), "###......");
    AdvanceSeconds(*engine, GUIHandler::kResultSeconds + 0.1);
    EXPECT_EQ(lit(), ".........");
}

TEST_F(TicTacToeScene, EscapeClosesThePanelFirstThenGoesHome) {
    auto escape = [&] {
        engine->input().Key("Escape");
        engine->Frame(1.0 / 60);
    };
    Tap("SettingsButton");
    AdvanceSeconds(*engine, 1);
    SceneNode* panel = TTT_GameManager::Instance->Settings.get();
    ASSERT_TRUE(panel->activeSelf());
    escape();
    AdvanceSeconds(*engine, 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(engine->scenes().current(), "TicTacToe");
    escape();
    AdvanceSeconds(*engine, 1);
    EXPECT_EQ(engine->scenes().current(), "Game");
}
