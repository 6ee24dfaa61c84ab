// Portrait and landscape placements of a scene's nodes, swapped as the canvas turns.
#include "arrangement.h"

#include "../engine.h"

Arrangement::Placement Arrangement::Of(const SceneNode& n) {
    return {n.anchorMin, n.anchorMax, n.pivot, n.position, n.size, n.fit};
}

void Arrangement::Put(SceneNode& n, const Placement& p) {
    n.anchorMin = p.anchorMin;
    n.anchorMax = p.anchorMax;
    n.pivot = p.pivot;
    n.position = p.position;
    n.size = p.size;
    n.fit = p.fit;
}

void Arrangement::Place(SceneNode* node, Rect box, float fit) {
    if (!node || !(fit > 0)) return;
    Entry e{Ref<SceneNode>(node), Of(*node), {}};
    // Anchored at the parent's top left, the pivot kept where it was, so animations that turn
    // or scale the node still do so about the same point of it.
    e.landscape = {{0, 0},
                   {0, 0},
                   node->pivot,
                   {box.x + node->pivot.x * box.w, box.y + node->pivot.y * box.h},
                   {box.w / fit, box.h / fit},
                   fit};
    entries_.push_back(e);
    if (landscape_) Put(*node, e.landscape);
}

namespace {
// A node's rectangle on the portrait canvas it was built for, whatever canvas is in force.
Rect PortraitRect(const SceneNode& n) {
    const SceneNode* parent = n.parent();
    // A node straight under a scene's root lies on the canvas itself.
    if (!parent || !parent->parent()) return n.LocalRectIn(kPortraitCanvas);
    return n.LocalRectIn(PortraitRect(*parent).Size());
}
}  // namespace

void Arrangement::Move(SceneNode* node, float x, float y, float fit) {
    if (!node) return;
    const Rect r = PortraitRect(*node);
    Place(node, {x, y, r.w * fit, r.h * fit}, fit);
}

void Arrangement::Swap(Picture* picture, std::string landscapeSprite) {
    if (!picture) return;
    pictures_.push_back(
        {Ref<Picture>(picture), picture->sprite, Sprite{std::move(landscapeSprite)}});
    if (landscape_) picture->sprite = pictures_.back().landscape;
}

void Arrangement::Apply() {
    const bool wanted = engine().landscape();
    if (wanted == landscape_) return;
    landscape_ = wanted;
    for (Entry& e : entries_)
        if (SceneNode* n = e.node.get()) Put(*n, landscape_ ? e.landscape : e.portrait);
    for (PictureEntry& p : pictures_)
        if (Picture* pic = p.picture.get()) pic->sprite = landscape_ ? p.landscape : p.portrait;
}
