// One Tic-Tac-Toe player's record: the piece it plays, human or computer, its name and tally.
#pragma once

#include <cstdint>
#include <string>

enum class pieces : int32_t { X = 0, O = 1 };
enum class beings : int32_t { Human = 0, AI = 1 };

class Player {
  public:
    bool _isX = false;
    std::string _name;
    bool _isHuman = false;
    int score = 0;  // points of the latest result: 10 a win, 5 a draw
    int won = 0;
    int lost = 0;
    int drawn = 0;
    int totalGames = 0;

    pieces PlayingAs() const { return _isX ? pieces::X : pieces::O; }
    // Values outside the enumeration leave the player as it is.
    void SetPlayingAs(pieces piece);

    const std::string& PlayerName() const { return _name; }
    void SetPlayerName(std::string name) { _name = std::move(name); }

    beings PlayerIs() const { return _isHuman ? beings::Human : beings::AI; }
    void SetPlayerIs(beings being);
};
