// Plays a mark's appear animation (its pop and its sound) when the mark starts being drawn.
// The marks only switch their drawing, so the moment a piece lands is seen here, at the end of
// the frame in which its cell redrew it.
#pragma once

#include <string>

#include "platform/component.h"

class XOAppear : public Component {
    QUARTET_COMPONENT(XOAppear)
  public:
    std::string state = "Appear";  // the AnimationPlayer state on the mark's node

    void Start() override;
    void LateUpdate() override;

  private:
    bool Drawn() const;
    bool wasDrawn_ = false;
};
