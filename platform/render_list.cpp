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
void Visit(const SceneNode& n, const Affine& parentT, int layer, bool colliders,
           std::vector<DrawItem>& out) {
    if (!n.activeSelf()) return;
    if (n.order) layer = *n.order;
    Affine t = parentT * n.LocalTransform();
    Rect r = n.LocalRect();
    bool draws = false;
    for (auto& c : n.Components()) {
        if (!c->enabled()) continue;
        if (dynamic_cast<const Graphic*>(c.get()) || dynamic_cast<const ParticleBurst*>(c.get()) ||
            (colliders && dynamic_cast<const Collider2D*>(c.get()))) {
            draws = true;
            break;
        }
    }
    if (draws) out.push_back({&n, t, r.Size(), layer});
    for (size_t i = 0; i < n.ChildCount(); ++i) Visit(*n.ChildAt(i), t, layer, colliders, out);
}

struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Pod(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Str(const std::string& s) { Bytes(s.data(), s.size()), Pod(s.size()); }
    void Str(const std::u16string& s) { Bytes(s.data(), s.size() * 2), Pod(s.size()); }
    void Col(const Color& c) { Pod(c.r), Pod(c.g), Pod(c.b), Pod(c.a); }
};
}  // namespace

std::vector<DrawItem> DrawOrder(Engine& engine, bool withColliders) {
    std::vector<DrawItem> out;
    for (SceneNode* root : engine.Roots())
        for (size_t i = 0; i < root->ChildCount(); ++i)
            Visit(*root->ChildAt(i), Affine{}, 0, withColliders, out);
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.layer < b.layer; });
    return out;
}

uint64_t VisualSignature(const std::vector<DrawItem>& items) {
    Hasher h;
    for (const DrawItem& it : items) {
        h.Pod(it.node);
        h.Pod(it.transform);
        h.Pod(it.size);
        for (auto& c : it.node->Components()) {
            if (!c->enabled()) continue;
            if (auto* g = dynamic_cast<const Graphic*>(c.get())) h.Col(g->color);
            if (auto* p = dynamic_cast<const Picture*>(c.get()))
                h.Str(p->sprite.name), h.Pod(p->preserveAspect);
            if (auto* s = dynamic_cast<const SpriteDrawing*>(c.get()))
                h.Str(s->sprite.name), h.Pod(s->shape), h.Pod(s->cornerRadius);
            if (auto* t = dynamic_cast<const TextLabel*>(c.get())) {
                h.Str(t->text()), h.Str(t->font.name), h.Pod(t->fontSize), h.Pod(t->align);
                h.Pod(t->wrap), h.Pod(t->autoSize);
                if (auto* pro = dynamic_cast<const ProTextLabel*>(c.get()))
                    h.Col(pro->outlineColor), h.Pod(pro->outlineWidth);
            }
            if (auto* b = dynamic_cast<const ParticleBurst*>(c.get()))
                for (auto& p : b->particles()) h.Pod(p.position), h.Pod(p.angle), h.Col(p.color);
        }
    }
    return h.h;
}
