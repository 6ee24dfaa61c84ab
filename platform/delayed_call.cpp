// Timed calls and routines, run by the engine's timer step.
#include "delayed_call.h"

#include <algorithm>

#include "component.h"
#include "log.h"
#include "scene_node.h"

DelayedCall::Id DelayedCall::After(Component& target, std::string method, double seconds,
                                   MethodArg arg) {
    Id id = nextId_++;
    // Called from a call that is running, the wait counts from when that call was due, not
    // from the frame that ran it, so a chain of calls keeps its pace.
    double due = (running_ ? runningDue_ : now_) + std::max(0.0, seconds);
    // Already past: the next frame, never this one, so a chain cannot spin within a frame.
    if (running_ && due <= now_) due = now_ + 1e-9;
    entries_.push_back(
        {id, due, Ref<Component>(&target), &target, std::move(method), std::move(arg), nullptr});
    return id;
}

DelayedCall::Id DelayedCall::StartRoutine(Component& owner, Step step, double firstDelay) {
    Id id = nextId_++;
    entries_.push_back({id,
                        now_ + std::max(0.0, firstDelay),
                        Ref<Component>(&owner),
                        &owner,
                        {},
                        {},
                        std::move(step)});
    return id;
}

void DelayedCall::Cancel(Id id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void DelayedCall::CancelAll(const Component& target, const std::string& method) {
    std::erase_if(entries_, [&](const Entry& e) {
        return e.key == &target && (method.empty() || e.method == method);
    });
}

bool DelayedCall::IsPending(const Component& target, const std::string& method) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.key == &target && e.target && (method.empty() || e.method == method);
    });
}

std::optional<double> DelayedCall::NextDue() const {
    std::optional<double> best;
    for (auto& e : entries_)
        if (e.target && (!best || e.due < *best)) best = e.due;
    return best;
}

void DelayedCall::RunDue(double now, Log& log) {
    now_ = now;
    // Dead targets go first so they can never fire.
    std::erase_if(entries_, [](const Entry& e) { return !e.target; });
    for (;;) {
        auto it =
            std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
                return a.due < b.due || (a.due == b.due && a.id < b.id);
            });
        if (it == entries_.end() || it->due > now) return;
        Entry e = std::move(*it);
        entries_.erase(it);
        Component* c = e.target.get();
        if (!c) continue;
        if (!e.step) {
            running_ = true;
            runningDue_ = e.due;
            bool found = c->Invoke(e.method, e.arg);
            running_ = false;
            if (!found) log.Write("No method " + e.method + " on " + std::string(c->TypeName()));
            continue;
        }
        if (!c->node().activeInHierarchy()) continue;  // a switched-off owner ends its routine
        std::optional<double> wait = e.step();
        if (wait && e.target) {
            e.due = e.due + std::max(0.0, *wait);
            // A step that waits nothing runs again next frame, not in this one.
            if (e.due <= now) e.due = now + 1e-9;
            entries_.push_back(std::move(e));
        }
    }
}
