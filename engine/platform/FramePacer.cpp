/*
 * Turns the end time of a frame into the sleep that keeps a loop on schedule.
 */
#include "engine/platform/FramePacer.h"

#include <cmath>

namespace engine {

int FramePacer::MillisecondsToSleep(double now, int fps) {
    const double period = 1.0 / (fps > 0 ? fps : 60);
    next_ += period;
    if (now >= next_) {
        if (now - next_ > period) next_ = now;
        return 0;
    }
    // The small addition keeps a wait of exactly 16 ms from being floored to 15 by rounding error.
    return static_cast<int>(std::floor((next_ - now) * 1000.0 + 1e-6));
}

}  // namespace engine
