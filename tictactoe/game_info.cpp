// Match state and tallies; a bad player number is logged and changes nothing.
#include "game_info.h"

#include "platform/log.h"

GameInfo::GameInfo(Log& log) : log_(&log) {
    player1._isHuman = true;
    player1._name = "Player One";
    player1._isX = false;
    player2._isHuman = false;
    player2._name = "Player Two";
    player2._isX = true;
}

Player* GameInfo::GetPlayer(int playerNum) {
    if (playerNum == _PLAYER1) return &player1;
    if (playerNum == _PLAYER2) return &player2;
    return nullptr;
}

const Player* GameInfo::GetPlayer(int playerNum) const {
    return const_cast<GameInfo*>(this)->GetPlayer(playerNum);
}

Player* GameInfo::GetCurrentPlayer() {
    if (_state == GameStates::playing_plr1) return &player1;
    if (_state == GameStates::playing_plr2) return &player2;
    return nullptr;
}

pieces GameInfo::GetPlayerPiece(int playerNum) const {
    if (const Player* p = GetPlayer(playerNum)) return p->PlayingAs();
    log_->Write("Invalid PlayerNum in GetPlayerPiece()");
    return pieces::X;
}

void GameInfo::ReportInvalidPlayer(int playerNum) const {
    log_->Write("ERROR: SetPlayer passed invalid player number: " + std::to_string(playerNum));
}

void GameInfo::SetPlayer(int playerNum, beings playeris, std::string playerName, pieces piece) {
    Player* p = GetPlayer(playerNum);
    if (!p) return ReportInvalidPlayer(playerNum);
    p->SetPlayerIs(playeris);
    p->SetPlayerName(std::move(playerName));
    p->SetPlayingAs(piece);
}

void GameInfo::UpdatePlayerScore(int playerNum, int score) {
    Player* p = GetPlayer(playerNum);
    if (!p) return ReportInvalidPlayer(playerNum);
    p->score = score;
}

void GameInfo::GameWon(int playerNum) {
    Player* winner = GetPlayer(playerNum);
    if (!winner) return ReportInvalidPlayer(playerNum);
    winner->won++;
    winner->totalGames++;
    UpdatePlayerScore(playerNum, 10);
    Player& loser = playerNum == _PLAYER1 ? player2 : player1;
    loser.lost++;
    loser.totalGames++;
}

void GameInfo::GameDrawn() {
    for (int num : {_PLAYER1, _PLAYER2}) {
        Player* p = GetPlayer(num);
        p->drawn++;
        p->totalGames++;
        UpdatePlayerScore(num, 5);
    }
}

const char* GameStateName(GameInfo::GameStates state) {
    switch (state) {
        case GameInfo::GameStates::inGUI:
            return "inGUI";
        case GameInfo::GameStates::playing_plr1:
            return "playing_plr1";
        case GameInfo::GameStates::playing_plr2:
            return "playing_plr2";
    }
    return "unknown";
}
