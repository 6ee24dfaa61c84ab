// Behaviour of the example scenes' components.
#include "example_components.h"

#include <nlohmann/json.hpp>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/unicode.h"
#include "platform/widgets/graphic.h"

void ExampleCounter::Increment() {
    ++taps_;
    if (label) label->SetText(u"Taps: " + Unicode::Number(taps_));
    if (spinner) spinner->Play("Spin");
}

const MethodTable& ExampleCounter::Methods() const {
    static const MethodTable t{{"Increment", Method(&ExampleCounter::Increment)}};
    return t;
}

void ExampleCounter::Expose(nlohmann::json& out) const {
    out["taps_"] = taps_;
}

void ExampleSpinHooks::SpinFinished() {
    ++spins_;
    if (status)
        status->SetText(u"Spins finished: <color=#FFC857FF>" + Unicode::Number(spins_) +
                        u"</color>");
    if (burst) burst->Play();
}

const MethodTable& ExampleSpinHooks::Methods() const {
    static const MethodTable t{{"SpinFinished", Method(&ExampleSpinHooks::SpinFinished)}};
    return t;
}

void ExampleSpinHooks::Expose(nlohmann::json& out) const {
    out["spins_"] = spins_;
}

void ExampleDragCell::Light() {
    lit_ = true;
    if (auto* g = node().GetComponent<Graphic>()) g->color = lit;
}

bool ExampleDragCell::OnPointerDown(const PointerEvent&) {
    Clear();
    Light();
    return true;
}

bool ExampleDragCell::OnPointerEnter(const PointerEvent&) {
    if (engine().input().PointerHeld()) Light();
    return true;
}

void ExampleDragCell::Clear() {
    if (!node().parent()) return;
    for (SceneNode* sibling : node().parent()->Children())
        if (auto* cell = sibling->GetComponent<ExampleDragCell>()) {
            cell->lit_ = false;
            if (auto* g = sibling->GetComponent<Graphic>()) g->color = cell->idle;
        }
}

void ExampleDragCell::Expose(nlohmann::json& out) const {
    out["lit_"] = lit_;
}

void ExampleDropZone::Update() {
    const Input& in = engine().input();
    if (!in.PrimaryReleased() || !node().ScreenRect().Contains(in.ReleasePosition())) return;
    bool dragged = false;
    for (auto* cell : engine().FindComponents<ExampleDragCell>())
        dragged = dragged || cell->isLit();
    if (!dragged) return;
    ++drops_;
    if (label) label->SetText(u"Dropped here: " + Unicode::Number(drops_));
}

void ExampleDropZone::Expose(nlohmann::json& out) const {
    out["drops_"] = drops_;
}

void ExampleNavigator::Go(std::string scene) {
    engine().scenes().LoadScene(scene);
}

const MethodTable& ExampleNavigator::Methods() const {
    static const MethodTable t{{"Go", Method(&ExampleNavigator::Go)}};
    return t;
}
