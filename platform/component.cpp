// Component base: copying for templates, enabling, named calls.
#include "component.h"

#include "engine.h"
#include "scene_node.h"

Component::Component(const Component& other) : enabled_(other.enabled_), kind_(other.kind_) {}

Engine& Component::engine() const {
    return *node_->engine();
}

const MethodTable& Component::Methods() const {
    static const MethodTable none;
    return none;
}

bool Component::Invoke(std::string_view method, const MethodArg& arg) {
    const MethodTable::Fn* fn = Methods().Find(method);
    if (!fn) return false;
    (*fn)(*this, arg);
    return true;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Engine* e = node_ ? node_->engine() : nullptr;
    if (!e || !node_->activeInHierarchy()) return;
    if (on) {
        e->ComponentAdded(*this);
    } else if (enableCalled_) {
        enableCalled_ = false;
        e->RunHook(*this, "OnDisable", &Component::OnDisable);
    }
}
