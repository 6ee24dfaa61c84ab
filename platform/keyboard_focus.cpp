// The keyboard focus ring: which nodes it visits, in which order, and how keys move it.
#include "keyboard_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine.h"
#include "render_list.h"
#include "widgets/button.h"
#include "widgets/focusable.h"
#include "widgets/picture.h"

namespace {
// Ring geometry in canvas units: the gap outside the node, the band and its edge lines.
constexpr float kGap = 14, kBand = 8, kEdge = 4;

bool IsEnterKey(const std::string& key) {
    return key == "Return" || key == "Keypad Enter" || key == "Space";
}

// A node the keyboard may press: an interactable focusable Button, or a Focusable.
bool Pressable(const SceneNode& n, bool* isDefault) {
    if (auto* b = n.GetComponent<Button>(); b && b->enabled() && b->focusable && b->interactable) {
        *isDefault = b->isDefault;
        return true;
    }
    if (auto* f = n.GetComponent<Focusable>(); f && f->enabled()) {
        *isDefault = f->isDefault;
        return true;
    }
    return false;
}

// Rows top to bottom (a node joins a row when its centre lies within the row's first node),
// each row left to right.
void ReadingOrder(std::vector<SceneNode*>& nodes) {
    std::stable_sort(nodes.begin(), nodes.end(), [](SceneNode* a, SceneNode* b) {
        return a->ScreenRect().Center().y < b->ScreenRect().Center().y;
    });
    for (size_t start = 0; start < nodes.size();) {
        const Rect first = nodes[start]->ScreenRect();
        size_t end = start + 1;
        while (end < nodes.size() && nodes[end]->ScreenRect().Center().y <= first.y + first.h)
            ++end;
        std::stable_sort(nodes.begin() + static_cast<long>(start),
                         nodes.begin() + static_cast<long>(end), [](SceneNode* a, SceneNode* b) {
                             return a->ScreenRect().Center().x < b->ScreenRect().Center().x;
                         });
        start = end;
    }
}
}  // namespace

KeyboardFocus::KeyboardFocus(Engine& engine)
    : engine_(engine), overlay_(std::make_unique<SceneNode>("FocusRing")) {
    overlay_->Stretch();  // the bars are placed in canvas units
    // Eight bars: the outer dark frame, then the band drawn over its middle.
    const char* names[] = {"EdgeTop", "EdgeBottom", "EdgeLeft", "EdgeRight",
                           "BandTop", "BandBottom", "BandLeft", "BandRight"};
    for (const char* name : names) {
        SceneNode* bar = overlay_->AddChild(name);
        bar->AddComponent<Picture>(Color::White())->raycastTarget = false;
    }
    SetColors(Color::Rgb(0xFFD23F), Color::Rgb(0x2E3250));
    overlay_->SetActive(false);
}

KeyboardFocus::~KeyboardFocus() = default;

void KeyboardFocus::SetColors(Color band, Color edge) {
    for (size_t i = 0; i < overlay_->ChildCount(); ++i)
        overlay_->ChildAt(i)->GetComponent<Picture>()->color = i < 4 ? edge : band;
}

bool KeyboardFocus::Reaches(const std::vector<DrawItem>& items, const SceneNode& node) const {
    if (!node.activeInHierarchy()) return false;
    bool isDefault = false;
    if (!Pressable(node, &isDefault)) return false;
    const Vec2 c = node.ScreenRect().Center();
    if (c.x < 0 || c.y < 0 || c.x >= kCanvasWidth || c.y >= kCanvasHeight) return false;
    // The widget a tap on the centre would reach must be the node or lie inside it; a node
    // without a widget of its own (a cell read through its collider) may also find nothing.
    SceneNode* hit = Engine::PickWidgetIn(items, c);
    if (!hit) return node.GetComponent<Button>() == nullptr;
    return node.IsAncestorOf(hit);
}

std::vector<SceneNode*> KeyboardFocus::Reachable(const std::vector<DrawItem>& items) {
    std::vector<SceneNode*> out;
    for (SceneNode* root : engine_.Roots())
        root->Walk(false, [&](const SceneNode& n) {
            if (Reaches(items, n)) out.push_back(const_cast<SceneNode*>(&n));
            return true;
        });
    ReadingOrder(out);
    return out;
}

std::vector<SceneNode*> KeyboardFocus::Candidates() {
    return Reachable(DrawOrder(engine_));
}

SceneNode* KeyboardFocus::DefaultNode() {
    for (SceneNode* n : Candidates()) {
        bool isDefault = false;
        if (Pressable(*n, &isDefault) && isDefault) return n;
    }
    return nullptr;
}

void KeyboardFocus::FocusOn(SceneNode* node) {
    focused_.Reset(node);
    if (node) lastCentre_ = node->ScreenRect().Center();
}

void KeyboardFocus::TakeEnterKeys() {
    Input& in = engine_.input();
    for (size_t i = 0; i < in.keys_.size(); ++i) {
        if (!IsEnterKey(in.keys_[i])) continue;
        SceneNode* target = nullptr;
        if (visible_) {
            Track();  // the focused node may have gone since the last frame
            target = focused_.get();
        }
        if (!target) target = DefaultNode();
        if (!target) return;  // the game's key
        in.keys_.erase(in.keys_.begin() + static_cast<long>(i));
        in.strokes_.erase(in.strokes_.begin() + static_cast<long>(i));
        engine_.TapNow(target->ScreenRect().Center());
        return;  // one press a frame
    }
}

SceneNode* KeyboardFocus::Nearest(const std::vector<SceneNode*>& nodes, Vec2 p) const {
    SceneNode* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (SceneNode* n : nodes) {
        const Vec2 c = n->ScreenRect().Center();
        const float d = std::hypot(c.x - p.x, c.y - p.y);
        if (d < bestDistance) best = n, bestDistance = d;
    }
    return best;
}

void KeyboardFocus::Step(int delta) {
    std::vector<SceneNode*> nodes = Candidates();
    if (nodes.empty()) return;
    auto at = std::find(nodes.begin(), nodes.end(), focused_.get());
    if (!visible_ || at == nodes.end()) {
        visible_ = true;
        SceneNode* start = DefaultNode();
        FocusOn(start ? start : delta > 0 ? nodes.front() : nodes.back());
        return;
    }
    const long n = static_cast<long>(nodes.size());
    const long index = ((at - nodes.begin()) + delta + n) % n;
    FocusOn(nodes[static_cast<size_t>(index)]);
}

void KeyboardFocus::Arrow(Vec2 dir) {
    std::vector<SceneNode*> nodes = Candidates();
    if (nodes.empty()) return;
    SceneNode* current = focused_.get();
    if (!visible_ || std::find(nodes.begin(), nodes.end(), current) == nodes.end()) {
        visible_ = true;
        SceneNode* start = DefaultNode();
        FocusOn(start ? start : nodes.front());
        return;
    }
    // The nearest node that way, a sideways offset counting twice its distance.
    const Vec2 from = current->ScreenRect().Center();
    SceneNode* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (SceneNode* n : nodes) {
        if (n == current) continue;
        const Vec2 c = n->ScreenRect().Center();
        const float ahead = (c.x - from.x) * dir.x + (c.y - from.y) * dir.y;
        const float aside = std::fabs((c.x - from.x) * dir.y - (c.y - from.y) * dir.x);
        if (ahead < 1) continue;
        const float score = ahead + 2 * aside;
        if (score < bestScore) best = n, bestScore = score;
    }
    if (best) FocusOn(best);
}

void KeyboardFocus::MoveByKeys() {
    const Input& in = engine_.input();
    for (size_t i = 0; i < in.keys_.size(); ++i) {
        const KeyStroke& stroke = in.strokes_[i];
        const std::string& key = stroke.key;
        if (in.Used(key)) {
            visible_ = false;  // the game answered: its own marker shows where it is
            continue;
        }
        if (key == "Tab" && !stroke.ctrl && !stroke.alt)
            Step(stroke.shift ? -1 : 1);
        else if (stroke.ctrl || stroke.shift || stroke.alt)
            continue;
        else if (key == "Up")
            Arrow({0, -1});
        else if (key == "Down")
            Arrow({0, 1});
        else if (key == "Left")
            Arrow({-1, 0});
        else if (key == "Right")
            Arrow({1, 0});
    }
}

void KeyboardFocus::Track() {
    SceneNode* ring = overlay_.get();
    if (!visible_) {
        if (ring->activeSelf()) ring->SetActive(false);
        lastDefault_.Reset();
        return;
    }
    const std::vector<DrawItem> items = DrawOrder(engine_);
    std::vector<SceneNode*> nodes = Reachable(items);
    // A default node that has just come on screen (a result card's button) takes the focus;
    // so does the nearest node when the focused one is gone or covered (a panel opened).
    SceneNode* fresh = nullptr;
    for (SceneNode* n : nodes) {
        bool isDefault = false;
        if (Pressable(*n, &isDefault) && isDefault) {
            fresh = n;
            break;
        }
    }
    if (fresh && fresh != lastDefault_.get())
        FocusOn(fresh);
    else if (!focused_ || std::find(nodes.begin(), nodes.end(), focused_.get()) == nodes.end())
        FocusOn(fresh ? fresh : Nearest(nodes, lastCentre_));
    lastDefault_.Reset(fresh);

    SceneNode* target = focused_.get();
    if (!target) {
        if (ring->activeSelf()) ring->SetActive(false);
        return;
    }
    lastCentre_ = target->ScreenRect().Center();
    const Rect r = target->ScreenRect();
    const float out = kGap + kBand + 2 * kEdge;  // from the node's edge to the ring's outside
    const Rect o{r.x - out, r.y - out, r.w + 2 * out, r.h + 2 * out};
    const float thick = kBand + 2 * kEdge;
    const Rect edges[] = {{o.x, o.y, o.w, thick},
                          {o.x, o.y + o.h - thick, o.w, thick},
                          {o.x, o.y, thick, o.h},
                          {o.x + o.w - thick, o.y, thick, o.h}};
    for (size_t i = 0; i < 4; ++i) {
        const Rect e = edges[i];
        ring->ChildAt(i)->SetRect(e.x, e.y, e.w, e.h);
        // The band runs along the middle of its edge, over the corners of the frame.
        const bool across = e.w > e.h;
        ring->ChildAt(i + 4)->SetRect(
            across ? e.x + kEdge : e.x + kEdge, across ? e.y + kEdge : e.y + kEdge,
            across ? e.w - 2 * kEdge : kBand, across ? kBand : e.h - 2 * kEdge);
    }
    if (!ring->activeSelf()) ring->SetActive(true);
}
