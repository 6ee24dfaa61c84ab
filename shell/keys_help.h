// The key list that F1 shows over any screen: F1 again, Escape, Return or Space, or a tap close
// it. Its node comes first in the scene, so it takes Escape before a game would read it.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

class KeysHelp : public Component {
    QUARTET_COMPONENT(KeysHelp)
  public:
    Ref<SceneNode> panel;  // inactive until F1; set by the scene

    void Update() override;
    void Open();
    void Close();
    bool open() const;
    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;
};
