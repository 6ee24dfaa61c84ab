// Match state and players: the construction defaults, property guards, tallies and the log
// lines for player numbers that do not exist.
#include <gmock/gmock.h>

#include "platform/log.h"
#include "tictactoe/game_info.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using GameStates = GameInfo::GameStates;

TEST(TicTacToeGameInfo, StartsWithTwoPlayersOutsideAMatch) {
    Log log;
    GameInfo info(log);
    EXPECT_EQ(info.state(), GameStates::inGUI);
    EXPECT_EQ(info.GetCurrentPlayer(), nullptr);
    EXPECT_EQ(info.player1.PlayerName(), "Player One");
    EXPECT_EQ(info.player1.PlayerIs(), beings::Human);
    EXPECT_EQ(info.player1.PlayingAs(), pieces::O);
    EXPECT_EQ(info.player2.PlayerName(), "Player Two");
    EXPECT_EQ(info.player2.PlayerIs(), beings::AI);
    EXPECT_EQ(info.player2.PlayingAs(), pieces::X);
    EXPECT_EQ(Player{}.PlayerName(), "");
    info.StartPlaying();
    EXPECT_EQ(info.GetCurrentPlayer(), &info.player1);
    info.SetState(GameStates::playing_plr2);
    EXPECT_EQ(info.GetCurrentPlayer(), &info.player2);
}

TEST(TicTacToeGameInfo, PropertiesIgnoreValuesOutsideTheirEnumeration) {
    Player p;
    p.SetPlayingAs(pieces::X);
    p.SetPlayerIs(beings::Human);
    p.SetPlayingAs(static_cast<pieces>(2));
    p.SetPlayingAs(static_cast<pieces>(-1));
    p.SetPlayerIs(static_cast<beings>(7));
    EXPECT_TRUE(p._isX);
    EXPECT_TRUE(p._isHuman);
    p.SetPlayingAs(pieces::O);
    p.SetPlayerIs(beings::AI);
    EXPECT_FALSE(p._isX);
    EXPECT_FALSE(p._isHuman);
}

TEST(TicTacToeGameInfo, InvalidPlayerNumbersChangeNothingAndSaySo) {
    Log log;
    GameInfo info(log);
    info.SetPlayer(0, beings::Human, "Player 1", pieces::O);
    info.SetPlayer(1, beings::AI, "COM", pieces::X);
    EXPECT_THAT(log.TakeLines(), IsEmpty());

    EXPECT_EQ(info.GetPlayerPiece(2), pieces::X);
    EXPECT_EQ(info.GetPlayerPiece(-1), pieces::X);
    info.SetPlayer(5, beings::AI, "Nobody", pieces::X);
    info.UpdatePlayerScore(-3, 99);
    info.GameWon(2);
    EXPECT_EQ(info.GetPlayer(2), nullptr);
    EXPECT_EQ(info.GetPlayer(-1), nullptr);
    EXPECT_THAT(log.TakeLines(), ElementsAre("Invalid PlayerNum in GetPlayerPiece()",
                                             "Invalid PlayerNum in GetPlayerPiece()",
                                             "ERROR: SetPlayer passed invalid player number: 5",
                                             "ERROR: SetPlayer passed invalid player number: -3",
                                             "ERROR: SetPlayer passed invalid player number: 2"));
    for (const Player* p : {&info.player1, &info.player2}) {
        EXPECT_EQ(p->score, 0);
        EXPECT_EQ(p->won + p->lost + p->drawn + p->totalGames, 0);
    }
    EXPECT_EQ(info.player1.PlayerName(), "Player 1");
    EXPECT_EQ(info.player2.PlayerName(), "COM");
    EXPECT_EQ(info.GetPlayerPiece(0), pieces::O);
    EXPECT_EQ(info.GetPlayerPiece(1), pieces::X);
}

TEST(TicTacToeGameInfo, TalliesAndScores) {
    Log log;
    GameInfo info(log);
    info.GameWon(0);
    info.GameWon(0);
    EXPECT_EQ(info.player1.won, 2);
    EXPECT_EQ(info.player1.totalGames, 2);
    EXPECT_EQ(info.player1.score, 10);
    EXPECT_EQ(info.player2.lost, 2);
    EXPECT_EQ(info.player2.totalGames, 2);
    EXPECT_EQ(info.player2.score, 0);  // a loss leaves the score

    info.GameDrawn();
    for (const Player* p : {&info.player1, &info.player2}) {
        EXPECT_EQ(p->drawn, 1);
        EXPECT_EQ(p->score, 5);
        EXPECT_EQ(p->totalGames, 3);
    }
    info.GameWon(1);
    EXPECT_EQ(info.player2.won, 1);
    EXPECT_EQ(info.player2.score, 10);
    EXPECT_EQ(info.player1.lost, 1);
    EXPECT_EQ(info.player1.score, 5);
    EXPECT_EQ(info.player1.totalGames, 4);
    EXPECT_THAT(log.Lines(), IsEmpty());
}
