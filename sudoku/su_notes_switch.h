// The notes switch's looks: its tint and its "On" badge follow the controller's notes mode, so
// the switch shows the mode however it was changed (a press, the N key, a new scene).
#pragma once

#include "platform/color.h"
#include "platform/component.h"

class SU_NotesSwitch : public Component {
    QUARTET_COMPONENT(SU_NotesSwitch)
  public:
    Color offTint = Color::White();
    Color onTint = Color::White();

    void Awake() override;
    void Update() override;
    void OnPress();

    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;

  private:
    void Show(bool on);
};
