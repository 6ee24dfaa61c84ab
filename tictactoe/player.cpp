// Player property writes: only the enumeration's own values change anything.
#include "player.h"

void Player::SetPlayingAs(pieces piece) {
    if (piece == pieces::X) _isX = true;
    if (piece == pieces::O) _isX = false;
}

void Player::SetPlayerIs(beings being) {
    if (being == beings::AI) _isHuman = false;
    if (being == beings::Human) _isHuman = true;
}
