// A pressable widget: listeners run on a click (pointer down and up on it) while it is
// interactable; scenes bind named methods, code adds listeners at run time.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../color.h"
#include "../component.h"
#include "../geometry.h"
#include "../handle.h"
#include "../sound.h"

class Graphic;

class Button : public Component {
    QUARTET_COMPONENT(Button)
  public:
    // A binding made by the scene: a named method of a component, copied with templates.
    struct Binding {
        Ref<Component> target;
        std::string method;
        MethodArg arg;
    };

    bool interactable = true;
    // The keyboard focus visits it (off where a game's own keys reach it, Sudoku's cells).
    bool focusable = true;
    // Pressed by Return or Space while no other node has the visible focus: a card's button.
    bool isDefault = false;
    std::vector<Binding> bindings;
    // Feedback: the node shrinks a little while held, and the tint dims when not interactable.
    float pressedScale = 0.94f;
    Color disabledTint{0.75f, 0.75f, 0.75f, 0.6f};
    SoundClip clickSound;  // on its own channel, only while the engine's clickSoundsOn says so

    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void Bind(Component* target, std::string method, MethodArg arg = {});
    // Removes the listeners added at run time (scene bindings stay).
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    // Runs the bindings and listeners as a click would.
    void Press();
    bool held() const { return held_; }

    bool OnPointerDown(const PointerEvent&) override;
    bool OnPointerUp(const PointerEvent&) override;
    bool OnPointerClick(const PointerEvent&) override;
    void OnDisable() override;
    void Expose(nlohmann::json& out) const override;

  private:
    std::vector<std::function<void()>> listeners_;
    std::set<std::string> unanswered_;  // bound methods already logged as missing
    bool held_ = false;
    Vec2 restScale_{1, 1};
};
