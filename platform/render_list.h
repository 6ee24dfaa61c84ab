// What the frame shows, backend-independent: the active nodes that draw, in drawing order, with
// their canvas transforms. Backends draw from it; picking walks it backwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry.h"

class Engine;
class SceneNode;

struct DrawItem {
    const SceneNode* node;
    Affine transform;  // node's own space (origin at its rectangle's top left) -> canvas
    Vec2 size;         // the node's rectangle size in its own space
    int layer;
};

// Nodes with a widget that draws (and, when asked, nodes with a collider), sorted by layer then
// tree order: the scene's nodes first, then the survivors'.
std::vector<DrawItem> DrawOrder(Engine& engine, bool withColliders = false);

// FNV-1a over what widgets show; equal inputs give equal fingerprints.
struct VisualHasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Pod(const T& v) {
        Bytes(&v, sizeof v);
    }
    template <class S>
    void Str(const S& s) {
        Bytes(s.data(), s.size() * sizeof(s[0]));
        Pod(s.size());
    }
};

// A fingerprint of everything visible; equal fingerprints mean an identical picture.
uint64_t VisualSignature(const std::vector<DrawItem>& items);
