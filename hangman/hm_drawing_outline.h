// A faint outline of the gallows that stands in the drawing area while a round is played and
// no wrong letter has drawn the gallows yet, so the screen does not look empty at the start.
// It sits on its own node under the drawing's parts and only switches its picture's drawing.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

class SceneNode;

class HM_DrawingOutline : public Component {
    QUARTET_COMPONENT(HM_DrawingOutline)
  public:
    Ref<SceneNode> gallows;  // the drawing's first part; the outline gives way to it

    void LateUpdate() override;
    bool Showing() const;
    void Expose(nlohmann::json& out) const override;
};
