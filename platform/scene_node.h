// A node of the scene tree: name, tag, active flag, children, components and a rectangle laid
// out against its parent in the portrait reference canvas.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "component.h"
#include "geometry.h"
#include "handle.h"

class Engine;

class SceneNode {
  public:
    explicit SceneNode(std::string name = "Node");
    ~SceneNode();
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    std::string name;
    std::string tag;

    // Layout: the node's rectangle sits against its parent's like a UI rect transform.
    // anchorMin/anchorMax are fractions of the parent's rectangle; position moves the pivot away
    // from the anchor point; size adds to the anchored extent. Scale and rotation turn about the
    // pivot and carry over to the children.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees
    // A scale about the pivot that an arrangement sets for the canvas's shape, on top of the
    // one animations drive.
    float fit = 1;
    // Drawing layer: a node that sets it draws with its subtree at that layer, above lower
    // layers; without it a node takes its parent's. Within a layer, tree order decides.
    std::optional<int> order;

    const LifeToken& Life() const { return life_; }
    Engine* engine() const { return engine_; }
    SceneNode* parent() const { return parent_; }

    // Active flags: activeSelf is the node's own switch, activeInHierarchy also needs every
    // ancestor switched on. Switching a node in a live tree runs the hooks at once.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    // Children, in order.
    size_t ChildCount() const { return children_.size(); }
    SceneNode* ChildAt(size_t i) const {
        return i < children_.size() ? children_[i].get() : nullptr;
    }
    std::vector<SceneNode*> Children() const;
    SceneNode* Child(std::string_view childName) const;
    SceneNode* Find(std::string_view path) const;  // "A/B/C" below this node
    int SiblingIndex() const;
    SceneNode* AddChild(std::string childName);
    // Moves a detached subtree under this node, at the end or at a given index.
    SceneNode* Adopt(std::unique_ptr<SceneNode> child, int index = -1);
    std::unique_ptr<SceneNode> Detach();
    void SetSiblingIndex(int index);
    bool IsAncestorOf(const SceneNode* other) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This node and its descendants in tree order; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const SceneNode& n) {
            if (!found) found = n.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const SceneNode& n) {
            for (auto* t : n.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneNode* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }

    // Calls a named method on every component of this node and of each ancestor that has it.
    void SendMessageUpwards(std::string_view method, const MethodArg& arg = {});
    // Calls a named method on every component of this node that has it; false when none had.
    bool SendMessage(std::string_view method, const MethodArg& arg = {});

    // Geometry. LocalRect is the rectangle in the parent's space before this node's own scale
    // and rotation; WorldTransform maps this node's local space to the canvas.
    Rect LocalRect() const;
    Affine LocalTransform() const;  // parent space <- own space
    // The same, given the parent's size, for walks that already know it.
    Rect LocalRectIn(Vec2 parentSize) const;
    Affine LocalTransformIn(Vec2 parentSize) const;
    Affine WorldTransform() const;
    Rect ScreenRect() const;  // bounding box on the reference canvas
    // Places the node at a fixed rectangle of its parent, measured from the parent's top left.
    void SetRect(float x, float y, float w, float h);
    // Fills the parent with the given insets.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Anchors the pivot at a point of the parent (fractions) with an offset and a size.
    void Place(Vec2 anchor, Vec2 offset, Vec2 sz, Vec2 pvt = {0.5f, 0.5f});

    // Depth-first walk; the visitor returns false to stop.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !active_) return true;
        if (!visit(*this)) return false;
        for (auto& child : children_)
            if (!child->Walk(includeInactive, visit)) return false;
        return true;
    }

  private:
    friend class Engine;
    Vec2 ParentSize() const;
    void SetEngine(Engine* engine);
    Engine* engine_ = nullptr;
    SceneNode* parent_ = nullptr;
    bool active_ = true;
    bool hiddenRoot_ = false;  // the invisible roots that hold a scene's or the survivors' nodes
    std::vector<std::unique_ptr<SceneNode>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_;
};

// For the nodes a controller holds by reference, which may be missing or gone: whether one is
// there and switched on, and switching one that is there.
inline bool Showing(const Ref<SceneNode>& node) {
    return node && node->activeSelf();
}
inline void Show(const Ref<SceneNode>& node, bool on) {
    if (SceneNode* n = node.get()) n->SetActive(on);
}
