// Base of every behaviour attached to a scene node: lifecycle hooks, pointer and key hooks,
// the named-method table, cloning for templates and the state shown in the driver's dump.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "handle.h"
#include "method_table.h"

class SceneNode;
class Engine;
struct PointerEvent;
struct KeyEvent;
struct VisualHasher;

class Component {
  public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual std::string_view TypeName() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;

    SceneNode& node() const { return *node_; }
    Engine& engine() const;
    const LifeToken& Life() const { return life_; }

    // A disabled component gets no per-frame hooks; its node may still be active.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;

    // Calls a method of this component's table by name; false when it has none of that name.
    bool Invoke(std::string_view method, const MethodArg& arg = {});
    virtual const MethodTable& Methods() const;

    // Lifecycle hooks, in the order the engine calls them (see engine.h for the frame order).
    virtual void Awake() {}       // once, when the node is first active in a live tree
    virtual void OnEnable() {}    // each time it becomes active and enabled
    virtual void Start() {}       // once, before its first Update
    virtual void Update() {}      // every frame while active
    virtual void LateUpdate() {}  // every frame after timers and animations
    virtual void OnDisable() {}   // each time it stops being active and enabled
    virtual void OnDestroy() {}   // once, before it goes away (only if it had awoken)

    // Pointer hooks: the engine routes pointer events to the components of the node under the
    // pointer (or its nearest ancestor that handles them). Return true when handled.
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    virtual bool OnPointerEnter(const PointerEvent&) { return false; }
    virtual bool OnPointerExit(const PointerEvent&) { return false; }
    virtual bool OnPointerUp(const PointerEvent&) { return false; }
    virtual bool OnPointerClick(const PointerEvent&) { return false; }

    // Feeds everything this component shows into the frame's fingerprint (widgets only).
    virtual void HashVisual(VisualHasher&) const {}
    // State fields for the driver's tree dump. (Refs need no listing for template copies: a
    // copied Ref that aimed inside the template aims into the copy, see CloneContext.)
    virtual void Expose(nlohmann::json&) const {}

  public:
    // Kinds the engine's frame looks for, tagged so the frame needs no type tests per node.
    enum class Kind : unsigned char { Plain, Animation, Layout, Visual, Collider };
    Kind kind() const { return kind_; }

  protected:
    explicit Component(Kind kind) : kind_(kind) {}

  private:
    friend class SceneNode;
    friend class Engine;
    SceneNode* node_ = nullptr;
    LifeToken life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    Kind kind_ = Kind::Plain;
};

// Declares the boilerplate every concrete component needs.
#define QUARTET_COMPONENT(ClassName)                    \
  public:                                               \
    std::string_view TypeName() const override {        \
        return #ClassName;                              \
    }                                                   \
    std::unique_ptr<Component> Clone() const override { \
        return std::make_unique<ClassName>(*this);      \
    }                                                   \
                                                        \
  private:
