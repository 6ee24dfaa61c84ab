// Frame pacing rules of the window loop.
#include "frame_pacing.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace frame_pacing {

namespace {
// Timer waits have millisecond grain; a wake this close to the due time counts as on time.
constexpr double kWakeSlack = 0.002;
// A hair past the due time so the timer's own comparison holds despite rounding.
constexpr double kPastDue = 1e-6;
}  // namespace

int IdleWaitMs(std::optional<double> nextTimerIn) {
    if (!nextTimerIn) return -1;
    double ms = std::ceil(std::max(0.0, *nextTimerIn) * 1000.0);
    return ms >= INT_MAX ? INT_MAX : static_cast<int>(ms);
}

double BusyStepSeconds(double realElapsed) {
    return std::clamp(realElapsed, 0.0, kMaxStep);
}

std::optional<double> CatchUpSeconds(double idleSeconds, std::optional<double> nextTimerIn) {
    if (!nextTimerIn) return std::nullopt;
    idleSeconds = std::max(0.0, idleSeconds);
    double due = std::max(0.0, *nextTimerIn);
    if (idleSeconds + kWakeSlack >= due) return std::max(idleSeconds, due + kPastDue);
    return idleSeconds;
}

}  // namespace frame_pacing
