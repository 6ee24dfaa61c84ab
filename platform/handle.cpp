// The bookkeeping of a template copy's Refs, kept out of line: it runs only while a copy is made.
#include "handle.h"

void CloneContext::Track(void* ref, Retarget retarget) {
    refs_[ref] = retarget;
}

void CloneContext::Untrack(void* ref) {
    refs_.erase(ref);
}

void CloneContext::Finish() {
    StopNoting();
    for (auto& [ref, retarget] : refs_) retarget(ref, *this);
    refs_.clear();
}
