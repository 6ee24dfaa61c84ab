// Builds the drawing order and its fingerprint.
#include "render_list.h"

#include <algorithm>
#include <cstring>

#include "engine.h"
#include "widgets/collider.h"
#include "widgets/graphic.h"
#include "widgets/particle_burst.h"
#include "widgets/picture.h"
#include "widgets/sprite_drawing.h"
#include "widgets/text_label.h"

namespace {
void Visit(const SceneNode& n, const Affine& parentT, Vec2 parentSize, int layer, bool colliders,
           std::vector<DrawItem>& out, bool withInactive = false) {
    if (!n.activeSelf() && !withInactive) return;
    if (n.order) layer = *n.order;
    Affine t = parentT * n.LocalTransformIn(parentSize);
    Rect r = n.LocalRectIn(parentSize);
    bool draws = false;
    for (auto& c : n.Components()) {
        if (!c->enabled()) continue;
        if (c->kind() == Component::Kind::Visual ||
            (colliders && c->kind() == Component::Kind::Collider)) {
            draws = true;
            break;
        }
    }
    if (draws) out.push_back({&n, t, r.Size(), layer});
    for (size_t i = 0; i < n.ChildCount(); ++i)
        Visit(*n.ChildAt(i), t, r.Size(), layer, colliders, out, withInactive);
}

}  // namespace

std::vector<DrawItem> DrawOrder(Engine& engine, bool withColliders) {
    std::vector<DrawItem> out;
    for (SceneNode* root : engine.Roots())
        for (size_t i = 0; i < root->ChildCount(); ++i)
            Visit(*root->ChildAt(i), Affine{}, engine.canvasSize(), 0, withColliders, out);
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.layer < b.layer; });
    // The keyboard focus ring, over everything; pointers never pick it.
    if (!withColliders)
        Visit(engine.focus().overlay(), Affine{}, {kCanvasWidth, kCanvasHeight}, 0, false, out);
    return out;
}

std::vector<DrawItem> DrawOrderOf(const SceneNode& root, Vec2 canvas, bool withInactive,
                                  bool withRoot) {
    std::vector<DrawItem> out;
    if (withRoot) {
        Visit(root, Affine{}, canvas, 0, false, out, withInactive);
        return out;
    }
    for (size_t i = 0; i < root.ChildCount(); ++i)
        Visit(*root.ChildAt(i), Affine{}, canvas, 0, false, out, withInactive);
    return out;
}

uint64_t VisualSignature(const std::vector<DrawItem>& items) {
    VisualHasher h;
    for (const DrawItem& it : items) {
        h.Pod(it.node);
        h.Pod(it.transform);
        h.Pod(it.size);
        for (auto& c : it.node->Components())
            if (c->enabled()) c->HashVisual(h);
    }
    return h.h;
}
