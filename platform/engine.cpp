// The engine's tree management and the frame (the order is documented in engine.h).
#include "engine.h"

#include <algorithm>

#include "animation.h"
#include "render_list.h"
#include "widgets/collider.h"
#include "widgets/graphic.h"
#include "widgets/layout.h"

Engine::Engine(Services services)
    : log_(services.log ? std::move(services.log) : std::make_unique<Log>()),
      prefs_(std::move(services.prefs)),
      resources_(services.resourceRoot, *log_),
      mixer_(std::move(services.mixer)),
      device_(std::move(services.device)),
      loader_(*this),
      focus_(std::make_unique<KeyboardFocus>(*this)),
      sceneRoot_(std::make_unique<SceneNode>("")),
      survivors_(std::make_unique<SceneNode>("")) {
    for (SceneNode* root : {sceneRoot_.get(), survivors_.get()}) {
        root->hiddenRoot_ = true;
        root->SetEngine(this);
    }
}

Engine::~Engine() {
    // Run the removal hooks while every service still exists.
    ClearTree(*sceneRoot_);
    ClearTree(*survivors_);
    templates_.clear();
}

void Engine::RunHook(Component& c, const char* hook, void (Component::*fn)()) {
    if (hookObserver) hookObserver(c, hook);
    (c.*fn)();
}

namespace {
void CollectComponents(SceneNode& node, std::vector<Ref<Component>>& out, bool onlyActive) {
    node.Walk(!onlyActive, [&](const SceneNode& n) {
        for (auto& c : n.Components()) out.emplace_back(c.get());
        return true;
    });
}
}  // namespace

void Engine::ComponentAdded(Component& c) {
    Ref<Component> ref(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        RunHook(c, "Awake", &Component::Awake);
    }
    if (!ref || !c.IsActiveAndEnabled() || c.enableCalled_) return;
    c.enableCalled_ = true;
    RunHook(c, "OnEnable", &Component::OnEnable);
    if (ref && !c.started_) startQueue_.push_back(ref);
}

void Engine::NodeActivated(SceneNode& node) {
    std::vector<Ref<Component>> list;
    CollectComponents(node, list, true);
    for (auto& ref : list) {
        Component* c = ref.get();
        if (c && c->node().activeInHierarchy()) ComponentAdded(*c);
    }
}

void Engine::NodeDeactivated(SceneNode& node) {
    std::vector<Ref<Component>> list;
    // The node's own flag is already off; walk what was active below it.
    for (auto& c : node.Components()) list.emplace_back(c.get());
    for (size_t i = 0; i < node.ChildCount(); ++i) CollectComponents(*node.ChildAt(i), list, true);
    for (auto& ref : list) {
        Component* c = ref.get();
        if (c && c->enableCalled_ && !c->node().activeInHierarchy()) {
            c->enableCalled_ = false;
            RunHook(*c, "OnDisable", &Component::OnDisable);
        }
    }
}

void Engine::TearDown(SceneNode& node) {
    std::vector<Ref<Component>> list;
    CollectComponents(node, list, false);
    for (auto& ref : list) {
        Component* c = ref.get();
        if (c && c->enableCalled_) {
            c->enableCalled_ = false;
            RunHook(*c, "OnDisable", &Component::OnDisable);
        }
    }
    for (auto& ref : list) {
        Component* c = ref.get();
        if (c && c->awoken_) {
            c->awoken_ = false;
            RunHook(*c, "OnDestroy", &Component::OnDestroy);
        }
    }
}

void Engine::ClearTree(SceneNode& root) {
    TearDown(root);
    root.children_.clear();
}

SceneNode* Engine::CreateTemplate(std::string name) {
    templates_.push_back(std::make_unique<SceneNode>(std::move(name)));
    return templates_.back().get();
}

namespace {
std::unique_ptr<SceneNode> CopyTree(const SceneNode& src, CloneContext& ctx) {
    auto out = std::make_unique<SceneNode>(src.name);
    ctx.Add(&src, out.get(), out->Life());
    out->tag = src.tag;
    out->anchorMin = src.anchorMin, out->anchorMax = src.anchorMax, out->pivot = src.pivot;
    out->position = src.position, out->size = src.size, out->scale = src.scale;
    out->rotation = src.rotation, out->order = src.order;
    if (!src.activeSelf()) out->SetActive(false);
    for (auto& c : src.Components()) {
        Component* copy = out->AttachComponent(c->Clone());
        ctx.Add(c.get(), copy, copy->Life());
    }
    for (size_t i = 0; i < src.ChildCount(); ++i) out->Adopt(CopyTree(*src.ChildAt(i), ctx));
    return out;
}
}  // namespace

SceneNode* Engine::Instantiate(const SceneNode& original, SceneNode& parent) {
    CloneContext ctx;  // notes every Ref the copies make
    auto copy = CopyTree(original, ctx);
    ctx.Finish();
    return parent.Adopt(std::move(copy));
}

void Engine::Destroy(SceneNode* node) {
    if (node) destroyQueue_.emplace_back(node);
}

void Engine::DestroyImmediate(SceneNode* node) {
    if (!node || node->hiddenRoot_) return;
    if (node->engine_) TearDown(*node);
    if (node->parent_) {
        node->Detach();  // the returned owner deletes the subtree here
        return;
    }
    auto it = std::find_if(templates_.begin(), templates_.end(),
                           [node](auto& t) { return t.get() == node; });
    if (it != templates_.end()) templates_.erase(it);
}

void Engine::MarkSurvivesSceneChanges(SceneNode* node) {
    if (!node || !node->engine_) return;
    SceneNode* top = node;
    while (top->parent_ && !top->parent_->hiddenRoot_) top = top->parent_;
    if (top->parent_ != sceneRoot_.get()) return;
    survivors_->Adopt(top->Detach());
}

bool Engine::SurvivesSceneChanges(const SceneNode* node) const {
    return node && survivors_->IsAncestorOf(node);
}

SceneNode* Engine::FindPath(std::string_view path) {
    if (path.empty()) return nullptr;
    if (SceneNode* n = sceneRoot_->Find(path)) return n;
    return survivors_->Find(path);
}

std::string Engine::PathOf(const SceneNode& node) {
    std::vector<std::string> parts;
    for (const SceneNode* n = &node; n && n->parent_ && !n->hiddenRoot_; n = n->parent_) {
        int same = 0, index = 0;
        for (auto& sib : n->parent_->children_) {
            if (sib->name != n->name) continue;
            if (sib.get() == n) index = same;
            ++same;
        }
        parts.push_back(same > 1 ? n->name + "#" + std::to_string(index) : n->name);
    }
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += *it;
    }
    return out;
}

// ---- the frame -------------------------------------------------------------------------------

std::vector<Ref<Component>> Engine::Snapshot() {
    std::vector<Ref<Component>> list;
    for (SceneNode* root : Roots())
        root->Walk(false, [&](const SceneNode& n) {
            for (auto& c : n.Components())
                if (c->started_ && c->enabled_) list.emplace_back(c.get());
            return true;
        });
    return list;
}

template <class T>
std::vector<Ref<T>> Engine::OfKind(Component::Kind kind) {
    std::vector<Ref<T>> list;
    for (SceneNode* root : Roots())
        root->Walk(false, [&](const SceneNode& n) {
            for (auto& c : n.Components())
                if (c->kind_ == kind && c->enabled_) list.emplace_back(static_cast<T*>(c.get()));
            return true;
        });
    return list;
}

void Engine::RunStarts() {
    for (int round = 0; round < 8 && !startQueue_.empty(); ++round) {
        std::vector<Ref<Component>> queue;
        queue.swap(startQueue_);
        for (auto& ref : queue) {
            Component* c = ref.get();
            if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            RunHook(*c, "Start", &Component::Start);
        }
    }
}

void Engine::Frame(double dt) {
    ++frames_;
    time_ += dt;
    // A call scheduled during this frame's input or updates counts from this frame's time.
    delayed_.SetNow(time_);
    frameRequested_ = false;

    RunStarts();   // 1
    RouteInput();  // 2
    focus_->TakeEnterKeys();
    for (const KeyStroke& k : input_.strokes_)
        if (k.key == "Q" && k.ctrl && !k.shift && !k.alt) device_->Quit();
    // One snapshot serves both per-frame passes: nothing can start between them.
    std::vector<Ref<Component>> live = Snapshot();
    for (auto& ref : live)  // 3
        if (Component* c = ref.get(); c && c->IsActiveAndEnabled())
            RunHook(*c, "Update", &Component::Update);
    focus_->MoveByKeys();
    delayed_.RunDue(time_, *log_);                                       // 4
    for (auto& p : OfKind<AnimationPlayer>(Component::Kind::Animation))  // 5
        if (p && p->enabled()) p->Advance(static_cast<float>(dt));
    mixer_->Advance(time_);
    for (auto& ref : live)  // 6
        if (Component* c = ref.get(); c && c->IsActiveAndEnabled())
            RunHook(*c, "LateUpdate", &Component::LateUpdate);
    ApplyLayouts();
    focus_->Track();
    ChangeScene();  // 7
    RunDestroys();
}

void Engine::ApplyLayouts() {
    for (auto& layout : OfKind<Layout>(Component::Kind::Layout))
        if (layout) layout->Arrange();
}

void Engine::ChangeScene() {
    if (!loader_.pending_) return;
    std::string name = *loader_.pending_;
    loader_.pending_.reset();
    auto it = loader_.builders_.find(name);
    if (it == loader_.builders_.end()) return;  // LoadScene already refused it
    ClearTree(*sceneRoot_);
    templates_.clear();
    destroyQueue_.clear();
    sceneRoot_->name = name;
    loader_.current_ = name;
    // Build detached so no hook runs half-way through, then bring the whole scene to life.
    auto fresh = std::make_unique<SceneNode>(name);
    it->second(*this, *fresh);
    std::vector<std::unique_ptr<SceneNode>> tops;
    tops.swap(fresh->children_);
    for (auto& top : tops) {
        top->parent_ = sceneRoot_.get();
        sceneRoot_->children_.push_back(std::move(top));
    }
    sceneRoot_->SetEngine(this);
    NodeActivated(*sceneRoot_);
    RequestFrame();
}

Engine::Detached Engine::BuildDetached(const std::string& name) {
    Detached out;
    auto it = loader_.builders_.find(name);
    if (it == loader_.builders_.end()) return out;
    const size_t before = templates_.size();
    out.root = std::make_unique<SceneNode>(name);
    it->second(*this, *out.root);
    for (size_t i = before; i < templates_.size(); ++i)
        out.templates.push_back(std::move(templates_[i]));
    templates_.resize(before);
    return out;
}

void Engine::RunDestroys() {
    std::vector<Ref<SceneNode>> queue;
    queue.swap(destroyQueue_);
    for (auto& ref : queue)
        if (SceneNode* n = ref.get()) DestroyImmediate(n);
}

bool Engine::WantsFrames() const {
    if (frameRequested_ || !startQueue_.empty() || loader_.pending_ || !destroyQueue_.empty() ||
        input_.HasQueued())
        return true;
    auto due = delayed_.NextDue();
    if (due && *due <= time_) return true;
    bool animating = false;
    for (SceneNode* root : {sceneRoot_.get(), survivors_.get()})
        root->Walk(false, [&](const SceneNode& n) {
            for (auto& c : n.Components())
                if (c->kind_ == Component::Kind::Animation && c->enabled_ &&
                    static_cast<const AnimationPlayer*>(c.get())->IsPlaying())
                    animating = true;
            return !animating;
        });
    return animating;
}

std::optional<double> Engine::NextTimerIn() const {
    auto due = delayed_.NextDue();
    if (!due) return std::nullopt;
    return std::max(0.0, *due - time_);
}

// ---- input -----------------------------------------------------------------------------------

SceneNode* Engine::PickWidget(Vec2 p) {
    return PickWidgetIn(DrawOrder(*this), p);
}

SceneNode* Engine::PickWidgetIn(const std::vector<DrawItem>& items, Vec2 p) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const SceneNode* n = it->node;
        auto* g = n->GetComponent<Graphic>();
        if (!g || !g->raycastTarget || !g->enabled()) continue;
        Affine inv;
        if (!it->transform.Invert(inv)) continue;
        Vec2 local = inv.Apply(p);
        if (local.x >= 0 && local.y >= 0 && local.x < it->size.x && local.y < it->size.y)
            return const_cast<SceneNode*>(n);
    }
    return nullptr;
}

SceneNode* Engine::Pick2D(Vec2 p) {
    std::vector<DrawItem> items = DrawOrder(*this, /*withColliders=*/true);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* col = it->node->GetComponent<Collider2D>();
        if (col && col->enabled() && col->Contains(p)) return const_cast<SceneNode*>(it->node);
    }
    return nullptr;
}

void Engine::TapNow(Vec2 p) {
    RoutePointer({Input::Kind::Down, p, {}});
    RoutePointer({Input::Kind::Up, p, {}});
}

void Engine::RouteInput() {
    input_.keys_.clear();
    input_.strokes_.clear();
    input_.used_.clear();
    input_.text_.clear();
    input_.released_ = false;
    std::vector<Input::Event> queue;
    queue.swap(input_.queue_);
    for (auto& e : queue) {
        switch (e.kind) {
            case Input::Kind::Key:
                input_.strokes_.push_back(KeyStroke::Parse(e.text));
                input_.keys_.push_back(input_.strokes_.back().key);
                break;
            case Input::Kind::Text:
                input_.text_ += e.text;
                break;
            default:
                if (e.kind == Input::Kind::Down) focus_->PointerPressed();
                RoutePointer(e);
        }
    }
}

namespace {
// Offers an event to the components of a node and its ancestors; returns the node that took it.
template <class F>
SceneNode* Offer(SceneNode* n, F&& call) {
    for (; n && n->engine(); n = n->parent()) {
        bool taken = false;
        std::vector<Ref<Component>> list;
        for (auto& c : n->Components()) list.emplace_back(c.get());
        for (auto& ref : list)
            if (Component* c = ref.get(); c && c->IsActiveAndEnabled() && call(*c)) taken = true;
        if (taken) return n;
    }
    return nullptr;
}
}  // namespace

namespace {
// A node and its ancestors, held weakly: a handler may destroy any of them mid-walk.
std::vector<Ref<SceneNode>> Chain(SceneNode* n) {
    std::vector<Ref<SceneNode>> out;
    for (; n && n->engine(); n = n->parent()) out.emplace_back(n);
    return out;
}
// Calls `call` on the active components of a node, each read through a snapshot of references.
template <class F>
void ForEachActive(SceneNode& n, F&& call) {
    std::vector<Ref<Component>> list;
    for (auto& c : n.Components()) list.emplace_back(c.get());
    for (auto& ref : list)
        if (Component* c = ref.get(); c && c->IsActiveAndEnabled()) call(*c);
}
}  // namespace

void Engine::RoutePointer(const Input::Event& e) {
    PointerEvent pe{e.position, 0};
    input_.pointer_ = e.position;
    Ref<SceneNode> hit(PickWidget(e.position));
    // Enter and exit follow the pointer whether or not it is held.
    if (hit.get() != hovered_.get()) {
        Ref<SceneNode> old = hovered_;
        hovered_ = hit;
        for (Ref<SceneNode>& ref : Chain(old.get())) {
            SceneNode* n = ref.get();
            if (!n || (hit && n->IsAncestorOf(hit.get()))) continue;
            ForEachActive(*n, [&](Component& c) { c.OnPointerExit(pe); });
        }
        for (Ref<SceneNode>& ref : Chain(hit.get())) {
            SceneNode* n = ref.get();
            if (!n || (old && n->IsAncestorOf(old.get()))) continue;
            ForEachActive(*n, [&](Component& c) { c.OnPointerEnter(pe); });
        }
    }
    if (e.kind == Input::Kind::Down) {
        input_.held_ = true;
        pressed_.Reset(Offer(hit.get(), [&](Component& c) { return c.OnPointerDown(pe); }));
    } else if (e.kind == Input::Kind::Up) {
        input_.held_ = false;
        input_.released_ = true;
        input_.releasePos_ = e.position;
        if (SceneNode* p = pressed_.get()) {
            Offer(p, [&](Component& c) { return c.OnPointerUp(pe); });
            if (pressed_ && hit && pressed_->IsAncestorOf(hit.get()))
                Offer(pressed_.get(), [&](Component& c) { return c.OnPointerClick(pe); });
        }
        pressed_.Reset();
    }
}
