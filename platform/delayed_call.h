// Timed calls on the virtual clock: a named method after N seconds, and stepwise routines that
// wait between steps. Nothing fires on a destroyed component.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "handle.h"
#include "method_table.h"

class Component;
class Log;

class DelayedCall {
  public:
    using Id = uint64_t;
    // One step of a routine: returns the seconds to wait before the next step, or nothing
    // when the routine is over.
    using Step = std::function<std::optional<double>()>;

    // Calls `method` of the component's table after `seconds`; from inside a delayed call, the
    // seconds count from when that call was due, so every step of a chain keeps its time.
    Id After(Component& target, std::string method, double seconds, MethodArg arg = {});
    // Runs the first step after `firstDelay` seconds, then each step after the wait it returns.
    // A routine runs only while its owner is active; it stops for good when the owner is
    // switched off or destroyed.
    Id StartRoutine(Component& owner, Step step, double firstDelay = 0);
    void Cancel(Id id);
    // Cancels the component's pending calls of that method, or all of them when empty.
    void CancelAll(const Component& target, const std::string& method = "");
    bool IsPending(const Component& target, const std::string& method = "") const;

    // The engine's timer step: runs everything due at `now`, earliest first.
    void RunDue(double now, Log& log);
    std::optional<double> NextDue() const;
    double now() const { return now_; }
    void SetNow(double now) { now_ = now; }
    size_t PendingCount() const { return entries_.size(); }

  private:
    struct Entry {
        Id id;
        double due;
        Ref<Component> target;
        const Component* key;  // identity for CancelAll even after death
        std::string method;
        MethodArg arg;
        Step step;  // set for routines
    };
    std::vector<Entry> entries_;
    Id nextId_ = 1;
    double now_ = 0;
    bool running_ = false;   // a named call is being made
    double runningDue_ = 0;  // when it was due
};
