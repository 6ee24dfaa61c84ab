// The keyboard focus: a ring that Tab, Shift+Tab and the arrows move over every pressable node
// of the screen (interactable Buttons and Focusable nodes whose centre a tap would reach), and
// Return or Space taps the focused node's centre as a finger would. The ring stays hidden
// until the first Tab or arrow that no game used; a pointer press or a game key hides it again.
// While it is hidden, Return or Space press the default node (a result card's button), if one
// is on screen; otherwise they are left to the game.
#pragma once

#include <memory>
#include <vector>

#include "color.h"
#include "geometry.h"
#include "handle.h"
#include "scene_node.h"

class Engine;
struct DrawItem;

class KeyboardFocus {
  public:
    explicit KeyboardFocus(Engine& engine);
    ~KeyboardFocus();
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    // The ring's band and the thin lines either side of it (the scenes set their palette's).
    void SetColors(Color band, Color edge);

    // The node that has the visible focus, or null while the ring is hidden.
    SceneNode* focused() const { return visible_ ? focused_.get() : nullptr; }
    // The pressable nodes a tap can reach now, in reading order (rows top to bottom, each
    // left to right).
    std::vector<SceneNode*> Candidates();
    // The default node on screen now, or null.
    SceneNode* DefaultNode();

    // Steps of the engine's frame (engine.h).
    void TakeEnterKeys();  // after input routing, before Update
    void MoveByKeys();     // after Update: Tab, Shift+Tab and the arrows no game used
    void PointerPressed() { visible_ = false; }
    void Track();  // end of frame: the ring follows its node, or finds another one

    // The ring's nodes, drawn over everything (render_list.cpp); never in the scene.
    const SceneNode& overlay() const { return *overlay_; }

  private:
    std::vector<SceneNode*> Reachable(const std::vector<DrawItem>& items);
    bool Reaches(const std::vector<DrawItem>& items, const SceneNode& node) const;
    void FocusOn(SceneNode* node);
    void Step(int delta);
    void Arrow(Vec2 direction);
    SceneNode* Nearest(const std::vector<SceneNode*>& nodes, Vec2 point) const;

    Engine& engine_;
    Ref<SceneNode> focused_;
    Ref<SceneNode> lastDefault_;
    bool visible_ = false;
    Vec2 lastCentre_{0, 0};
    std::unique_ptr<SceneNode> overlay_;
};
