// What the frame shows, backend-independent: the active nodes that draw, in drawing order, with
// their canvas transforms. Backends draw from it; picking walks it backwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The same for a tree that is not the scene (one built detached), laid on a canvas of this
// size: the root's children as a scene's, or with `withRoot` the root itself too, as for a
// template. With `withInactive` the nodes switched off are in too, as they may show later.
std::vector<DrawItem> DrawOrderOf(const SceneNode& root, Vec2 canvas, bool withInactive,
                                  bool withRoot = false);

// Mixes what widgets show, eight bytes at a time; equal inputs give equal fingerprints.
struct VisualHasher {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    void Word(uint64_t w) {
        h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xFF51AFD7ED558CCDull;
    }
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (; n >= 8; n -= 8, b += 8) {
            uint64_t w;
            std::memcpy(&w, b, 8);
            Word(w);
        }
        uint64_t tail = 0;
        std::memcpy(&tail, b, n);
        Word(tail ^ (static_cast<uint64_t>(n) << 56));
    }
    template <class T>
    void Pod(const T& v) {
        Bytes(&v, sizeof v);  // NOLINT(bugprone-sizeof-expression): a pointer hashes as identity
    }
    template <class S>
    void Str(const S& s) {
        Bytes(s.data(), s.size() * sizeof(s[0]));
        Pod(s.size());
    }
};

// A fingerprint of everything visible; equal fingerprints mean an identical picture.
uint64_t VisualSignature(const std::vector<DrawItem>& items);
