// The appear animation of a mark, started on the frame its drawing turns on.
#include "xo_appear.h"

#include "platform/animation.h"
#include "platform/scene_node.h"
#include "platform/widgets/graphic.h"

bool XOAppear::Drawn() const {
    for (Graphic* g : node().GetComponents<Graphic>())
        if (g->enabled()) return true;
    return false;
}

void XOAppear::Start() {
    wasDrawn_ = Drawn();
}

void XOAppear::LateUpdate() {
    const bool drawn = Drawn();
    if (drawn && !wasDrawn_)
        if (auto* player = node().GetComponent<AnimationPlayer>()) player->Play(state);
    wasDrawn_ = drawn;
}
