// Word Search by keyboard: the arrows move a cursor over the grid; Return or Space put a finger
// down on the cell under it, the arrows then move that finger from cell to cell, and Return or
// Space lift it. The cells' own pointer methods run, so the line and the word check are exactly
// a drag's (a word found on the way ends the selection at once, as it ends a drag). Nothing
// reaches the grid behind the settings panel, a fade or the win display.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

class SceneNode;
class WS_GameManager;
class WS_WordSearchLetter;

class WS_KeyboardInput : public Component {
    QUARTET_COMPONENT(WS_KeyboardInput)
  public:
    // Drawn over the cell under the cursor, stretched over the canvas; "Held" shows while the
    // finger is down. Set by the scene.
    Ref<SceneNode> cursor;
    Ref<SceneNode> held;

    void Update() override;
    void LateUpdate() override;
    void Expose(nlohmann::json& out) const override;

  private:
    bool Key(WS_GameManager& c, const std::string& key);
    WS_WordSearchLetter* Cell(WS_GameManager& c) const;
    int row_ = -1, col_ = -1;  // -1 until the first key
    bool pressing_ = false;
};
