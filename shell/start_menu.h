// Runs on every entry into the menu: the surviving settings panel's layers are put back on top
// of the fresh scene, and on a return from a game the return fade is shown.
#pragma once

#include "platform/component.h"

class StartMenu : public Component {
    QUARTET_COMPONENT(StartMenu)
  public:
    // Drawing layer of the panel's canvases, above anything the menu scene draws.
    int settingsLayer = 100;

    void Awake() override;
};
