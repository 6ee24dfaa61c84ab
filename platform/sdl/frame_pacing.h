// How the window's loop spends time: block while idle until the next timed call, follow real
// time while something moves, and never let a stall skip the middle of an animation.
#pragma once

#include <optional>

namespace frame_pacing {

inline constexpr double kFrameSeconds = 1.0 / 60.0;
// The longest step a busy frame takes, however long the frame before it took.
inline constexpr double kMaxStep = 0.1;

// Milliseconds to block for events while the engine is idle; -1 blocks until an event comes.
int IdleWaitMs(std::optional<double> nextTimerIn);

// Virtual seconds of a busy frame that follows `realElapsed` seconds of real time.
double BusyStepSeconds(double realElapsed);

// The frame that follows an idle wait, run before any input the wait brought: virtual time
// catches up with real time so a pending timed call keeps its real delay however often input
// woke the loop meanwhile. A wait that ended at the call's due time reaches it even when the
// wait woke a little early. Nothing when no call is pending (then nothing needs the time).
std::optional<double> CatchUpSeconds(double idleSeconds, std::optional<double> nextTimerIn);

// Whether the loop runs frames on real time: while the engine wants them, and one frame after
// it goes idle, which lets state that a timed call or an animation's last event changed reach
// the components that poll it in their per-frame hook. Both windows' loops keep one.
class BusyState {
  public:
    bool busy() const { return busy_; }
    void Start() { busy_ = true; }
    // Input or a timed call gave an idle engine work: its frame gets the trailing one too.
    void Woken() { trailing_ = kTrailingFrames; }
    // After a frame: whether the next runs at once.
    bool AfterFrame(bool engineWantsFrames) {
        if (engineWantsFrames) {
            trailing_ = kTrailingFrames;
            busy_ = true;
        } else if (trailing_ > 0) {
            --trailing_;
            busy_ = true;
        } else {
            busy_ = false;
        }
        return busy_;
    }

  private:
    static constexpr int kTrailingFrames = 1;
    bool busy_ = true;
    int trailing_ = 0;
};

}  // namespace frame_pacing
