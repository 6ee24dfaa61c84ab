// The row of link buttons in the menu: only the links that lead somewhere are shown (see
// external_links.h), and the ones shown are centred as a row with even gaps. It reads the
// surviving manager's addresses each time the menu is entered.
#pragma once

#include <vector>

#include "external_links.h"
#include "platform/component.h"
#include "platform/handle.h"

class SceneNode;

class LinkButtons : public Component {
    QUARTET_COMPONENT(LinkButtons)
  public:
    struct Entry {
        Ref<SceneNode> button;
        ExternalLink link;
    };
    std::vector<Entry> buttons;  // left to right
    float centreX = 540;         // the row's middle
    float step = 208;            // from one button's centre to the next

    void Start() override;
};
