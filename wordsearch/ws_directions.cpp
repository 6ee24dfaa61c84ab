// The direction set of a game and the directions each difficulty allows.
#include "ws_directions.h"

bool WordDirections::Allows(Directions d) const {
    switch (d) {
        case Directions::RIGHT:
            return right_;
        case Directions::LEFT:
            return left_;
        case Directions::DOWN:
            return down_;
        case Directions::UP:
            return up_;
        case Directions::RIGHT_DOWN:
            return rightDown_;
        case Directions::LEFT_UP:
            return leftUp_;
        case Directions::RIGHT_UP:
            return rightUp_;
        case Directions::LEFT_DOWN:
            return leftDown_;
    }
    return false;
}

void WordDirections::SetWordDirections(WS_GameDifficulty difficulty) {
    right_ = true;
    down_ = true;
    switch (difficulty) {
        case WS_GameDifficulty::VeryEasy:
            left_ = up_ = rightDown_ = leftUp_ = rightUp_ = leftDown_ = false;
            break;
        case WS_GameDifficulty::Easy:
            rightDown_ = rightUp_ = true;
            left_ = up_ = leftUp_ = leftDown_ = false;
            break;
        case WS_GameDifficulty::Medium:
        case WS_GameDifficulty::Hard:
            left_ = up_ = rightDown_ = leftUp_ = rightUp_ = leftDown_ = true;
            break;
    }
}
