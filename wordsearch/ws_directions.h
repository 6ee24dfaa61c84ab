// The difficulty of a Word Search game (which is the grid side), the eight writing directions
// with the step of each, and the set of directions a game allows.
#pragma once

enum class WS_GameDifficulty : int { VeryEasy = 7, Easy = 8, Medium = 9, Hard = 10 };

// Row 0 is the top row, column 0 the left column.
enum class Directions : int {
    RIGHT = 0,
    LEFT = 1,
    DOWN = 2,
    UP = 3,
    RIGHT_DOWN = 4,
    LEFT_UP = 5,
    RIGHT_UP = 6,
    LEFT_DOWN = 7,
};

// The row and column step of one letter; (0, 0) for a value outside the eight.
struct DirectionStep {
    int row = 0;
    int col = 0;
};
constexpr DirectionStep StepOf(Directions d) {
    switch (d) {
        case Directions::RIGHT:
            return {0, 1};
        case Directions::LEFT:
            return {0, -1};
        case Directions::DOWN:
            return {1, 0};
        case Directions::UP:
            return {-1, 0};
        case Directions::RIGHT_DOWN:
            return {1, 1};
        case Directions::LEFT_UP:
            return {-1, -1};
        case Directions::RIGHT_UP:
            return {-1, 1};
        case Directions::LEFT_DOWN:
            return {1, -1};
    }
    return {};
}

// One flag per direction, in the order of the enumeration.
struct WordDirections {
    bool right_ = false;
    bool left_ = false;
    bool down_ = false;
    bool up_ = false;
    bool rightDown_ = false;
    bool leftUp_ = false;
    bool rightUp_ = false;
    bool leftDown_ = false;

    bool Allows(Directions d) const;
    // The directions a difficulty allows: right and down always; Easy adds the two rising and
    // falling diagonals to the right; Medium and Hard allow all eight. Any other value leaves
    // every flag but right and down as it was.
    void SetWordDirections(WS_GameDifficulty difficulty);

    bool operator==(const WordDirections&) const = default;
};
