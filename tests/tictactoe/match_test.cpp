// A match on a small scene: the human's touches and keys, the computer's delayed answer, the
// end of a match, the result display and resignation, on the virtual clock.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "match_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using GameStates = GameInfo::GameStates;
using CellStates = GridCellScript::CellStates;

TEST_F(TicTacToeMatch, HumanMovesFirstAndTheComputerAnswersAfterThePause) {
    Load();
    EXPECT_EQ(State(), GameStates::playing_plr1);
    EXPECT_EQ(Cells(), ".........");
    EXPECT_THAT(engine->log().TakeLines(), IsEmpty());

    TapCell(0);
    EXPECT_EQ(Cells(), "O........");
    EXPECT_EQ(State(), GameStates::playing_plr2);
    EXPECT_EQ(board->pieceToPlayNext, BoardRules::X_CELL);  // scored for the computer
    EXPECT_TRUE(Node("Board/Cell0/O")->GetComponent<XOScript>()->IsShown());
    EXPECT_FALSE(Node("Board/Cell0/X")->GetComponent<XOScript>()->IsShown());
    EXPECT_TRUE(ai->HasPendingMove());

    Advance(1.4);
    EXPECT_EQ(Cells(), "O........");
    Advance(0.15);
    EXPECT_EQ(Count('X'), 1);
    EXPECT_EQ(State(), GameStates::playing_plr1);
    EXPECT_EQ(board->pieceToPlayNext, BoardRules::O_CELL);
    const int xCell = static_cast<int>(Cells().find('X'));
    EXPECT_TRUE(
        Node("Board/Cell" + std::to_string(xCell) + "/X")->GetComponent<XOScript>()->IsShown());
    EXPECT_FALSE(
        Node("Board/Cell" + std::to_string(xCell) + "/O")->GetComponent<XOScript>()->IsShown());
}

TEST_F(TicTacToeMatch, ComputerTakesItsWinningCellAndTheNextMatchFollows) {
    Load();
    Arrange("OO..XX...");
    TapCell(8);  // O does not block; 3 completes X's middle row and scores highest
    EXPECT_EQ(board->scoreBoard[3], 21);
    Advance(1.55);
    EXPECT_EQ(Cells(), "OO.XXX..O");
    EXPECT_EQ(State(), GameStates::inGUI);
    EXPECT_TRUE(gui->suspendInteractions);
    EXPECT_TRUE(Shown("Plr2Wins"));
    EXPECT_FALSE(Shown("Plr1Wins"));
    EXPECT_FALSE(Shown("Draw"));
    EXPECT_EQ(gui->gInfo->player2.won, 1);
    EXPECT_EQ(gui->gInfo->player1.lost, 1);

    Advance(2.9);
    EXPECT_TRUE(Shown("Plr2Wins"));
    Advance(0.2);
    EXPECT_FALSE(Shown("Plr2Wins"));
    EXPECT_FALSE(gui->suspendInteractions);
    EXPECT_EQ(State(), GameStates::playing_plr1);
    EXPECT_EQ(Cells(), ".........");
    EXPECT_FALSE(Node("Board/Cell3/X")->GetComponent<XOScript>()->IsShown());
}

TEST_F(TicTacToeMatch, WinOnTheNinthCellIsOnlyAWin) {
    Load();
    Arrange("OO.OXXXXO");  // nothing complete; O at 2 completes the top row
    TapCell(2);
    EXPECT_TRUE(Shown("Plr1Wins"));
    EXPECT_FALSE(Shown("Draw"));
    EXPECT_EQ(gui->gInfo->player1.won, 1);
    EXPECT_EQ(gui->gInfo->player1.drawn, 0);
    EXPECT_EQ(gui->gInfo->player2.drawn, 0);
    EXPECT_EQ(gui->gInfo->player1.totalGames, 1);
    EXPECT_EQ(State(), GameStates::inGUI);
    EXPECT_FALSE(ai->HasPendingMove());
}

TEST_F(TicTacToeMatch, NinthCellWithoutALineIsADraw) {
    Load();
    Arrange("OXOOXXXO.");
    TapCell(8);
    EXPECT_TRUE(Shown("Draw"));
    EXPECT_FALSE(Shown("Plr1Wins"));
    EXPECT_FALSE(Shown("Plr2Wins"));
    EXPECT_THAT(board->scoreBoard, Contains(-1).Times(9));
    for (const Player* p : {&gui->gInfo->player1, &gui->gInfo->player2}) {
        EXPECT_EQ(p->drawn, 1);
        EXPECT_EQ(p->score, 5);
    }
    EXPECT_FALSE(ai->HasPendingMove());
    Advance(3.05);
    EXPECT_EQ(Cells(), ".........");
    EXPECT_EQ(State(), GameStates::playing_plr1);
}

TEST_F(TicTacToeMatch, ReleasesDuringTheResultDisplayDoNothing) {
    Load();
    Arrange("OO.XX....");
    TapCell(2);
    ASSERT_TRUE(gui->suspendInteractions);
    const std::string before = Cells();
    for (const char* target : {"Play", "Resign", "Board/Cell5", "Board/Cell8"}) Tap(target);
    PressKey("6");
    EXPECT_EQ(Cells(), before);
    EXPECT_EQ(State(), GameStates::inGUI);
    EXPECT_TRUE(Shown("Plr1Wins"));
    EXPECT_EQ(gui->gInfo->player1.won, 1);
    Advance(3.05);
    EXPECT_EQ(State(), GameStates::playing_plr1);
    EXPECT_EQ(Cells(), ".........");
}

TEST_F(TicTacToeMatch, ReleaseOnAnOccupiedCellChangesNothing) {
    Load();
    TapCell(4);
    Advance(1.6);
    const std::string before = Cells();
    ASSERT_EQ(State(), GameStates::playing_plr1);
    const int xCell = static_cast<int>(before.find('X'));
    TapCell(4);
    TapCell(xCell);
    PressKey(std::to_string(xCell + 1));
    EXPECT_EQ(Cells(), before);
    EXPECT_EQ(State(), GameStates::playing_plr1);
    EXPECT_FALSE(ai->HasPendingMove());
}

TEST_F(TicTacToeMatch, CellsIgnoreTheHumanWhileTheComputerIsToMove) {
    Load();
    TapCell(0);
    TapCell(1);
    PressKey("3");
    EXPECT_EQ(Cells(), "O........");
    EXPECT_EQ(State(), GameStates::playing_plr2);
}

TEST_F(TicTacToeMatch, ResignWhileTheComputersMoveIsPending) {
    Load();
    TapCell(0);
    ASSERT_TRUE(ai->HasPendingMove());
    Tap("Resign");
    EXPECT_EQ(State(), GameStates::inGUI);
    EXPECT_FALSE(ai->HasPendingMove());
    EXPECT_FALSE(gui->suspendInteractions);
    engine->Frame(1.0 / 60);  // the indicators follow on the next frame
    for (const char* text : {"Draw", "Plr1Wins", "Plr2Wins"}) EXPECT_FALSE(Shown(text)) << text;
    for (const char* shown : {"P1Label", "P2Label", "P1Human", "P1O", "P2X"})
        EXPECT_TRUE(Shown(shown)) << shown;
    for (const char* hidden : {"P1Computer", "P1X", "P2O"}) EXPECT_FALSE(Shown(hidden)) << hidden;

    // The dropped move never lands; the board waits untouched for the next match.
    Advance(2);
    EXPECT_EQ(Cells(), "O........");
    EXPECT_EQ(gui->gInfo->player1.totalGames, 0);
    TapCell(5);
    EXPECT_EQ(Cells(), "O........");

    Tap("Play");
    EXPECT_EQ(State(), GameStates::playing_plr1);
    EXPECT_EQ(Cells(), ".........");
    engine->Frame(1.0 / 60);
    for (const char* hidden : {"P1Human", "P1Computer", "P2Label", "P2X", "P2O"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_TRUE(Shown("P1Label"));
    EXPECT_TRUE(Shown("P1O"));
    EXPECT_THAT(engine->log().TakeLines(), IsEmpty());
}

TEST_F(TicTacToeMatch, ResignAndReplayWithinThePauseDropsTheOldMove) {
    Load();
    TapCell(0);
    Advance(0.5);
    Tap("Resign");
    Tap("Play");
    Advance(1.2);  // the resigned match's move would have landed on the fresh board by now
    EXPECT_EQ(Cells(), ".........");
    EXPECT_EQ(State(), GameStates::playing_plr1);
    TapCell(8);
    Advance(1.4);
    EXPECT_EQ(Cells(), "........O");
    Advance(0.15);
    EXPECT_EQ(Count('X'), 1);
    EXPECT_EQ(State(), GameStates::playing_plr1);
}

TEST_F(TicTacToeMatch, PlayAndResignOnlyActInTheirState) {
    Load();
    Tap("Play");  // a match is running: nothing
    EXPECT_EQ(State(), GameStates::playing_plr1);
    Tap("Resign");
    Tap("Resign");
    EXPECT_EQ(State(), GameStates::inGUI);
}

TEST_F(TicTacToeMatch, IndicatorsFollowTheTurn) {
    Load();
    EXPECT_TRUE(Shown("P1Label"));
    EXPECT_TRUE(Shown("P1O"));
    EXPECT_FALSE(Shown("P2Label"));
    TapCell(0);
    engine->Frame(1.0 / 60);
    EXPECT_TRUE(Shown("P2Label"));
    EXPECT_TRUE(Shown("P2X"));
    EXPECT_FALSE(Shown("P2O"));
    EXPECT_FALSE(Shown("P1Label"));
    EXPECT_FALSE(Shown("P1O"));
    Advance(1.6);
    EXPECT_TRUE(Shown("P1Label"));
    EXPECT_FALSE(Shown("P2Label"));
}

TEST_F(TicTacToeMatch, NumberKeysTakeCellsInReadingOrder) {
    struct Case {
        const char* key;
        int cell;
    };
    const Case cases[] = {{"1", 0}, {"5", 4}, {"9", 8}, {"Keypad 3", 2}, {"Keypad 7", 6}};
    for (const Case& c : cases) {
        Load();
        PressKey(c.key);
        std::string expected(9, '.');
        expected[c.cell] = 'O';
        EXPECT_EQ(Cells(), expected) << c.key;
        EXPECT_EQ(State(), GameStates::playing_plr2) << c.key;
    }
    Load();
    for (const char* ignored : {"0", "Keypad 0", "A", "Keypad +", "F1", "10"}) PressKey(ignored);
    EXPECT_EQ(Cells(), ".........");
}

TEST_F(TicTacToeMatch, APanelOverTheBoardTakesTouchesAndKeys) {
    Load();
    Node("Panel")->SetActive(true);
    TapCell(4);
    PressKey("5");
    EXPECT_EQ(Cells(), ".........");
    Node("Panel")->SetActive(false);
    TapCell(4);
    EXPECT_EQ(Cells(), "....O....");
}

TEST_F(TicTacToeMatch, SceneFaultsAreLoggedOnce) {
    Load({.withCamera = false,
          .withGuiHandler = true,
          .withBoard = true,
          .withMarks = false,
          .withIndicators = false});
    const auto lines = engine->log().TakeLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "XO Scripts Array is EMPTY"), 9);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Error: Unable to find MainCamera"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "GUI Transforms missing! Did you forget to add them in the Editor?"),
              1);
    // Without a camera nothing can be picked, and nothing breaks.
    TapCell(0);
    EXPECT_EQ(Cells(), ".........");

    Load({.withGuiHandler = false, .withBoard = false});
    EXPECT_THAT(engine->log().TakeLines(),
                ElementsAre("ERROR: Could not find BoardManager script!"));
    Load({.withGuiHandler = false});
    EXPECT_THAT(engine->log().TakeLines(), ElementsAre("ERROR: Could not find GUIHandler script!"));
}

TEST_F(TicTacToeMatch, DriverSeesCellsMatchAndTallies) {
    Load();
    TapCell(0);
    nlohmann::json cell, match;
    Cell(0).Expose(cell);
    gui->Expose(match);
    EXPECT_EQ(cell["state"], "O");
    EXPECT_EQ(match["state"], "playing_plr2");
    EXPECT_EQ(match["suspendInteractions"], false);
    EXPECT_EQ(match["gInfo"]["player1"]["won"], 0);
    EXPECT_EQ(match["gInfo"]["player2"]["name"], "COM");
}
