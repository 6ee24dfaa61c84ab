// The engine: owns the scene tree, the services the components call, and the frame.
//
// The frame, in order (Engine::Frame is the one place that runs it):
//   1. first-active hooks (Start) of components that became active since the last frame
//      (creation hooks, Awake and OnEnable, already ran at creation or activation)
//   2. input: queued pointer events are routed to the widgets under the pointer, keys and text
//      are made visible to this frame's Update; Return or Space press the keyboard focus (or
//      the default node) when there is one, and are then taken out of the frame's keys;
//      Ctrl+Q asks the device to quit
//   3. per-frame hooks (Update), in tree order: the scene's nodes, then the survivors; then
//      Tab, Shift+Tab and the arrows no component used move the keyboard focus
//   4. due timed calls and routine steps, earliest first
//   5. animation players advance; their events call named methods on their node's components
//   6. end-of-frame hooks (LateUpdate), then layouts arrange their children, then the focus
//      ring follows its node
//   7. the scene change asked for this frame takes effect; deferred destroys run
//   8. the backend draws, and only when the picture changed
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "delayed_call.h"
#include "device.h"
#include "input.h"
#include "keyboard_focus.h"
#include "log.h"
#include "preference_store.h"
#include "random.h"
#include "resource_store.h"
#include "scene_loader.h"
#include "scene_node.h"
#include "sound.h"

// Reference canvases, letterboxed into the window by the backend: portrait, and landscape for a
// window wider than tall. Scenes are built on the portrait one; an arrangement moves their
// nodes when the canvas turns.
inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;
inline constexpr Vec2 kPortraitCanvas{kCanvasWidth, kCanvasHeight};
inline constexpr Vec2 kLandscapeCanvas{kCanvasHeight, kCanvasWidth};
// The canvas a window of this many pixels shows.
inline Vec2 CanvasFor(int pixelWidth, int pixelHeight) {
    return pixelWidth > pixelHeight ? kLandscapeCanvas : kPortraitCanvas;
}

struct DrawItem;

struct Services {
    // Made first when the other services write to it from their start (a preference store that
    // reads its file); without one the engine makes its own.
    std::unique_ptr<Log> log;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<Device> device;
    std::filesystem::path resourceRoot;
};

class Engine {
  public:
    explicit Engine(Services services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() { return *log_; }
    Random& random() { return random_; }
    PreferenceStore& prefs() { return *prefs_; }
    // Backends whose store needs the engine's log install it right after construction.
    void ReplacePreferences(std::unique_ptr<PreferenceStore> store) { prefs_ = std::move(store); }
    ResourceStore& resources() { return resources_; }
    Mixer& mixer() { return *mixer_; }
    Device& device() { return *device_; }
    Input& input() { return input_; }
    DelayedCall& delayed() { return delayed_; }
    SceneLoader& scenes() { return loader_; }
    KeyboardFocus& focus() { return *focus_; }

    // The reference canvas in force, chosen by the backend from its output's shape; a change
    // asks for a frame so that arrangements follow it at once.
    Vec2 canvasSize() const { return canvas_; }
    bool landscape() const { return canvas_.x > canvas_.y; }
    void SetCanvasSize(Vec2 size) {
        if (size == canvas_) return;
        canvas_ = size;
        frameRequested_ = true;
    }

    // Virtual seconds since the engine started; advanced only by frames.
    double time() const { return time_; }
    uint64_t frameCount() const { return frames_; }

    // The current scene's root (its name is the scene's) and the root of the survivors.
    SceneNode& sceneRoot() { return *sceneRoot_; }
    SceneNode& survivorsRoot() { return *survivors_; }
    // Both roots, scene first: lookups and walks cover the survivors too.
    std::vector<SceneNode*> Roots() { return {sceneRoot_.get(), survivors_.get()}; }

    // A detached subtree for Instantiate; it lives as long as the current scene.
    SceneNode* CreateTemplate(std::string name);
    // Copies a template (or any node) as the last child of `parent`; with a live parent the
    // copy's creation hooks run at once.
    SceneNode* Instantiate(const SceneNode& original, SceneNode& parent);
    // Removes the node at the end of this frame.
    void Destroy(SceneNode* node);
    // Removes the node now, running its hooks.
    void DestroyImmediate(SceneNode* node);
    // Moves the node's top-level ancestor out of the scene so scene changes keep it.
    void MarkSurvivesSceneChanges(SceneNode* node);
    bool SurvivesSceneChanges(const SceneNode* node) const;

    // The first active component of a kind, scene first then survivors.
    template <class T>
    T* FindComponent(bool includeInactive = false) {
        for (SceneNode* root : Roots())
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) {
        std::vector<T*> out;
        for (SceneNode* root : Roots())
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }
    // Driver paths: names from the root joined by '/', "Name#k" for the k-th of same-named
    // siblings. A path may start at the scene or at a survivor.
    SceneNode* FindPath(std::string_view path);
    static std::string PathOf(const SceneNode& node);

    // Builds a registered scene as a scene change would, but detached: no hook runs and the
    // current scene is untouched. It shows what the scene will draw (the pictures to have
    // ready before it comes, say); the templates its builder made come with it. Null for a
    // name that is not registered.
    struct Detached {
        std::unique_ptr<SceneNode> root;
        std::vector<std::unique_ptr<SceneNode>> templates;
    };
    Detached BuildDetached(const std::string& name);

    // Runs one frame of dt seconds.
    void Frame(double dt);
    // True when a frame now would change something without new input: an animation runs,
    // a start or scene change is pending, a timer is due, or a component asked for frames.
    bool WantsFrames() const;
    // Seconds until the next timed call, if any.
    std::optional<double> NextTimerIn() const;
    // Components that animate by themselves (particles) ask for the next frame.
    void RequestFrame() { frameRequested_ = true; }

    // The topmost node with a pointer-blocking widget under a canvas point.
    SceneNode* PickWidget(Vec2 canvasPoint);
    static SceneNode* PickWidgetIn(const std::vector<DrawItem>& drawOrder, Vec2 canvasPoint);
    // A pointer press and release at a canvas point, routed now as a finger's would be.
    void TapNow(Vec2 canvasPoint);
    // The collider node under a scene point (2D picking), topmost first.
    SceneNode* Pick2D(Vec2 scenePoint);

    // Services that the layers above the platform provide to each other through the engine
    // (the language the labels follow, say), so two engines in one process never share one.
    template <class T>
    void Provide(std::function<T*()> provider) {
        if (!provider) {
            provided_.erase(typeid(T));
            return;
        }
        provided_[typeid(T)] = [p = std::move(provider)]() -> void* { return p(); };
    }
    template <class T>
    T* Find() const {
        auto it = provided_.find(typeid(T));
        return it == provided_.end() ? nullptr : static_cast<T*>(it->second());
    }
    // Whether button clicks sound; unset means they do. The application manager ties it to
    // its sound switch.
    std::function<bool()> clickSoundsOn;

    // Observer of every hook call, for the ordering test.
    std::function<void(const Component&, const char* hook)> hookObserver;

    // Hook plumbing used by SceneNode.
    void NodeActivated(SceneNode& node);
    void NodeDeactivated(SceneNode& node);
    void ComponentAdded(Component& component);
    void RunHook(Component& c, const char* hook, void (Component::*fn)());

  private:
    void RunStarts();
    void RouteInput();
    void RoutePointer(const Input::Event& event);
    // The started, active components of both roots in tree order, and those of one kind.
    std::vector<Ref<Component>> Snapshot();
    template <class T>
    std::vector<Ref<T>> OfKind(Component::Kind kind);
    void ApplyLayouts();
    void ChangeScene();
    void RunDestroys();
    void TearDown(SceneNode& node);
    void ClearTree(SceneNode& root);

    std::unique_ptr<Log> log_;
    Random random_;
    std::unique_ptr<PreferenceStore> prefs_;
    ResourceStore resources_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<Device> device_;
    Input input_;
    DelayedCall delayed_;
    SceneLoader loader_;
    std::unique_ptr<KeyboardFocus> focus_;

    std::unique_ptr<SceneNode> sceneRoot_;
    std::unique_ptr<SceneNode> survivors_;
    std::vector<std::unique_ptr<SceneNode>> templates_;
    std::vector<Ref<SceneNode>> destroyQueue_;
    std::vector<Ref<Component>> startQueue_;
    Vec2 canvas_ = kPortraitCanvas;
    double time_ = 0;
    uint64_t frames_ = 0;
    bool frameRequested_ = false;

    std::unordered_map<std::type_index, std::function<void*()>> provided_;

    // Pointer routing state.
    Ref<SceneNode> pressed_;
    Ref<SceneNode> hovered_;
};
