// Button presses: bindings and listeners run on a click while interactable.
#include "button.h"

#include <nlohmann/json.hpp>

#include "../engine.h"
#include "graphic.h"

void Button::Bind(Component* target, std::string method, MethodArg arg) {
    bindings.push_back({Ref<Component>(target), std::move(method), std::move(arg)});
}

void Button::Press() {
    if (!interactable) return;
    Ref<Component> self(this);
    if (clickSound && node().engine() && (!engine().clickSoundsOn || engine().clickSoundsOn())) {
        auto* src = node().GetComponent<SoundSource>();
        if (!src) src = node().AddComponent<SoundSource>();
        src->PlayClip(clickSound);
    }
    // Copies: a listener may remove listeners or destroy this button.
    auto binds = bindings;
    auto fns = listeners_;
    for (auto& b : binds) {
        Component* t = b.target.get();
        if (!t || t->Invoke(b.method, b.arg) || !self) continue;
        // A name the target does not have would do nothing without a word: said once.
        if (unanswered_.insert(b.method).second && node().engine())
            engine().log().Write("Button " + Engine::PathOf(node()) + ": " +
                                 std::string(t->TypeName()) + " has no method " + b.method);
    }
    for (auto& fn : fns) {
        if (!self) return;
        fn();
    }
}

bool Button::OnPointerDown(const PointerEvent&) {
    if (interactable && !held_) {
        held_ = true;
        restScale_ = node().scale;
        node().scale = restScale_ * pressedScale;
    }
    return true;
}

bool Button::OnPointerUp(const PointerEvent&) {
    if (held_) node().scale = restScale_;
    held_ = false;
    return true;
}

bool Button::OnPointerClick(const PointerEvent&) {
    Press();
    return true;
}

void Button::OnDisable() {
    if (held_) node().scale = restScale_;
    held_ = false;
}

void Button::Expose(nlohmann::json& out) const {
    out["interactable"] = interactable;
}
