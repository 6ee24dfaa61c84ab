// Marks a node that the pointer presses without a Button (a board cell read through its
// collider) as one the keyboard focus visits; Return or Space then taps its centre.
#pragma once

#include "../component.h"

class Focusable : public Component {
    QUARTET_COMPONENT(Focusable)
  public:
    // Pressed by Return or Space while no other node has the visible focus.
    bool isDefault = false;
};
