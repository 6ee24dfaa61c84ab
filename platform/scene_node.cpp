// Scene nodes: tree edits, activation, lookups and rectangle layout.
#include "scene_node.h"

#include <algorithm>
#include <charconv>

#include "engine.h"

SceneNode::SceneNode(std::string n) : name(std::move(n)) {}

SceneNode::~SceneNode() {
    // Children first, then own components, mirroring creation.
    children_.clear();
    components_.clear();
}

bool SceneNode::activeInHierarchy() const {
    for (const SceneNode* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void SceneNode::SetActive(bool on) {
    if (active_ == on) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    active_ = on;
    if (!engine_ || !parentActive) return;
    if (on)
        engine_->NodeActivated(*this);
    else
        engine_->NodeDeactivated(*this);
}

std::vector<SceneNode*> SceneNode::Children() const {
    std::vector<SceneNode*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

SceneNode* SceneNode::Child(std::string_view childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

SceneNode* SceneNode::Find(std::string_view path) const {
    const SceneNode* n = this;
    while (!path.empty() && n) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // "Name#k": the k-th of the children that share that name.
        int k = 0;
        size_t hash = part.rfind('#');
        if (hash != std::string_view::npos) {
            std::string_view digits = part.substr(hash + 1);
            int parsed = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
            if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty()) {
                k = parsed;
                part = part.substr(0, hash);
            }
        }
        const SceneNode* next = nullptr;
        for (auto& c : n->children_) {
            if (c->name == part && k-- == 0) {
                next = c.get();
                break;
            }
        }
        n = next;
    }
    return const_cast<SceneNode*>(n);
}

int SceneNode::SiblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

SceneNode* SceneNode::AddChild(std::string childName) {
    return Adopt(std::make_unique<SceneNode>(std::move(childName)));
}

SceneNode* SceneNode::Adopt(std::unique_ptr<SceneNode> child, int index) {
    SceneNode* raw = child.get();
    raw->parent_ = this;
    if (index < 0 || index >= static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
    if (engine_) {
        raw->SetEngine(engine_);
        if (raw->activeInHierarchy()) engine_->NodeActivated(*raw);
    }
    return raw;
}

std::unique_ptr<SceneNode> SceneNode::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    std::unique_ptr<SceneNode> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void SceneNode::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    int from = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
}

bool SceneNode::IsAncestorOf(const SceneNode* other) const {
    for (const SceneNode* n = other; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

Component* SceneNode::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->node_ = this;
    components_.push_back(std::move(component));
    if (engine_ && activeInHierarchy()) engine_->ComponentAdded(*raw);
    return raw;
}

bool SceneNode::SendMessage(std::string_view method, const MethodArg& arg) {
    std::vector<Ref<Component>> targets;
    for (auto& c : components_) targets.emplace_back(c.get());
    bool answered = false;
    for (auto& t : targets)
        if (Component* c = t.get()) answered |= c->Invoke(method, arg);
    return answered;
}

void SceneNode::SendMessageUpwards(std::string_view method, const MethodArg& arg) {
    std::vector<Ref<SceneNode>> chain;
    for (SceneNode* n = this; n && !n->hiddenRoot_; n = n->parent_) chain.emplace_back(n);
    for (auto& n : chain)
        if (SceneNode* node = n.get()) node->SendMessage(method, arg);
}

void SceneNode::SetEngine(Engine* engine) {
    engine_ = engine;
    for (auto& c : children_) c->SetEngine(engine);
}

Vec2 SceneNode::ParentSize() const {
    if (parent_ && !parent_->hiddenRoot_) return parent_->LocalRect().Size();
    return engine_ ? engine_->canvasSize() : kPortraitCanvas;
}

Rect SceneNode::LocalRect() const {
    return LocalRectIn(ParentSize());
}

Rect SceneNode::LocalRectIn(Vec2 parentSize) const {
    Vec2 aMin = anchorMin * parentSize;
    Vec2 aMax = anchorMax * parentSize;
    Vec2 sz = (aMax - aMin) + size;
    Vec2 anchorPoint{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    Vec2 pivotPos = anchorPoint + position;
    return {pivotPos.x - pivot.x * sz.x, pivotPos.y - pivot.y * sz.y, sz.x, sz.y};
}

Affine SceneNode::LocalTransform() const {
    return LocalTransformIn(ParentSize());
}

Affine SceneNode::LocalTransformIn(Vec2 parentSize) const {
    Rect r = LocalRectIn(parentSize);
    Vec2 pivotPos{r.x + pivot.x * r.w, r.y + pivot.y * r.h};
    // Own space has its origin at the rectangle's top left.
    if (rotation == 0 && scale == Vec2{1, 1} && fit == 1) return Affine::Translate({r.x, r.y});
    return Affine::Translate(pivotPos) * Affine::Rotate(rotation) * Affine::Scale(scale * fit) *
           Affine::Translate({-pivot.x * r.w, -pivot.y * r.h});
}

Affine SceneNode::WorldTransform() const {
    Affine t = LocalTransform();
    for (const SceneNode* p = parent_; p && !p->hiddenRoot_; p = p->parent_)
        t = p->LocalTransform() * t;
    return t;
}

Rect SceneNode::ScreenRect() const {
    Rect r = LocalRect();
    return WorldTransform().Bounds({0, 0, r.w, r.h});
}

void SceneNode::SetRect(float x, float y, float w, float h) {
    anchorMin = anchorMax = {0, 0};
    pivot = {0, 0};
    position = {x, y};
    size = {w, h};
}

void SceneNode::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    position = {(left - right) / 2, (top - bottom) / 2};
    size = {-(left + right), -(top + bottom)};
}

void SceneNode::Place(Vec2 anchor, Vec2 offset, Vec2 sz, Vec2 pvt) {
    anchorMin = anchorMax = anchor;
    pivot = pvt;
    position = offset;
    size = sz;
}
