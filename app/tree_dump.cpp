// Tree dump: path, flags, window rectangle, widget state and each component's exposed state.
#include "tree_dump.h"

#include <map>

#include "platform/engine.h"
#include "platform/sdl/letterbox.h"
#include "platform/unicode.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite_drawing.h"
#include "platform/widgets/text_label.h"

namespace {
nlohmann::json NodeJson(const SceneNode& n, const Letterbox& window) {
    nlohmann::json j;
    j["path"] = Engine::PathOf(n);
    j["name"] = n.name;
    j["active"] = n.activeInHierarchy();
    j["tag"] = n.tag;
    Rect r = window.ToPixels(n.ScreenRect());
    j["rect"] = {r.x, r.y, r.w, r.h};
    if (auto* label = n.GetComponent<TextLabel>()) j["text"] = Unicode::ToUtf8(label->text());
    if (auto* g = n.GetComponent<Graphic>()) j["color"] = g->color.ToHex();
    if (auto* pic = n.GetComponent<Picture>())
        j["picture"] = pic->sprite.name;
    else if (auto* sd = n.GetComponent<SpriteDrawing>(); sd && sd->sprite)
        j["picture"] = sd->sprite.name;
    if (auto* b = n.GetComponent<Button>()) j["interactable"] = b->interactable;
    nlohmann::json comps = nlohmann::json::object();
    std::map<std::string, int> seen;
    for (auto& c : n.Components()) {
        std::string key(c->TypeName());
        if (int k = seen[key]++; k > 0) key.append(1, '#').append(std::to_string(k));
        nlohmann::json state = nlohmann::json::object();
        c->Expose(state);
        if (!c->enabled()) state["enabled"] = false;
        comps[key] = std::move(state);
    }
    j["components"] = std::move(comps);
    return j;
}

void Collect(const SceneNode& n, const Letterbox& window, nlohmann::json& out) {
    out.push_back(NodeJson(n, window));
    for (size_t i = 0; i < n.ChildCount(); ++i) Collect(*n.ChildAt(i), window, out);
}

nlohmann::json Root(const SceneNode& root, const Letterbox& window) {
    nlohmann::json out = nlohmann::json::array();
    for (size_t i = 0; i < root.ChildCount(); ++i) Collect(*root.ChildAt(i), window, out);
    return out;
}
}  // namespace

nlohmann::json DumpSubtree(const SceneNode& top, const Letterbox& window) {
    nlohmann::json out = nlohmann::json::array();
    Collect(top, window, out);
    return out;
}

nlohmann::json DumpTree(Engine& engine, const Letterbox& window) {
    SceneNode* focus = engine.focus().focused();
    return {{"scene", engine.scenes().current()},
            {"nodes", Root(engine.sceneRoot(), window)},
            {"survivors", Root(engine.survivorsRoot(), window)},
            {"focus", focus ? nlohmann::json(Engine::PathOf(*focus)) : nlohmann::json(nullptr)}};
}
