// Mark pictures: the kind comes from the node's tag, the drawing from the node's graphics.
#include "xo_script.h"

#include <nlohmann/json.hpp>

#include "platform/scene_node.h"
#include "platform/widgets/graphic.h"

void XOScript::Awake() {
    _isX = node().tag == "cellX";
}

void XOScript::SetDrawn(bool mine, bool on) {
    if (!mine) return;
    for (Graphic* g : node().GetComponents<Graphic>()) g->SetEnabled(on);
}

bool XOScript::IsShown() const {
    for (Graphic* g : node().GetComponents<Graphic>())
        if (g->enabled()) return true;
    return false;
}

void XOScript::Expose(nlohmann::json& out) const {
    out["isX"] = _isX;
    out["shown"] = IsShown();
}
