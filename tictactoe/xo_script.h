// One mark picture inside a Tic-Tac-Toe cell: an X (node tagged "cellX") or an O. Showing and
// hiding switches only its drawing; the node stays active.
#pragma once

#include "platform/component.h"

class XOScript : public Component {
    QUARTET_COMPONENT(XOScript)
  public:
    bool _isX = false;

    void Awake() override;
    void ShowX() { SetDrawn(_isX, true); }
    void HideX() { SetDrawn(_isX, false); }
    void ShowO() { SetDrawn(!_isX, true); }
    void HideO() { SetDrawn(!_isX, false); }
    // Whether the picture is drawn at the moment.
    bool IsShown() const;
    void Expose(nlohmann::json& out) const override;

  private:
    void SetDrawn(bool mine, bool on);
};
