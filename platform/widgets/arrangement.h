// Moves nodes between a scene's portrait arrangement, as built, and its landscape one whenever
// the canvas turns: each node named here gets a box in its parent's landscape space and a fit
// scale, and gets back exactly its built placement on a portrait canvas.
#pragma once

#include <string>
#include <vector>

#include "../component.h"
#include "../geometry.h"
#include "../handle.h"
#include "../scene_node.h"
#include "picture.h"

class Arrangement : public Component {
    QUARTET_COMPONENT(Arrangement)
  public:
    // The node's drawn box on a landscape canvas (its parent's space, before the parent's own
    // fit) and the scale it is drawn at: its rectangle is the box divided by `fit`, the pivot
    // where it falls in the box. Call while building, on the portrait placement.
    void Place(SceneNode* node, Rect box, float fit = 1);
    // The node keeps its built size and is drawn at `fit`, its top left at (x, y).
    void Move(SceneNode* node, float x, float y, float fit = 1);
    // The picture shows `landscapeSprite` on a landscape canvas (a background drawn for it).
    void Swap(Picture* picture, std::string landscapeSprite);
    // Follows the canvas now rather than at the end of the frame.
    void Apply();
    // Whether the landscape placements are in force.
    bool landscapeApplied() const { return landscape_; }

    void Start() override { Apply(); }
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

  private:
    struct Placement {
        Vec2 anchorMin, anchorMax, pivot, position, size;
        float fit = 1;
    };
    struct Entry {
        Ref<SceneNode> node;
        Placement portrait, landscape;
    };
    static Placement Of(const SceneNode& n);
    static void Put(SceneNode& n, const Placement& p);
    struct PictureEntry {
        Ref<Picture> picture;
        Sprite portrait, landscape;
    };
    std::vector<Entry> entries_;
    std::vector<PictureEntry> pictures_;
    bool landscape_ = false;
};
