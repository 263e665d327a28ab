#pragma once

namespace engine {

// Keeps a loop to a frame rate by sleeping instead of spinning. Frames keep to a steady schedule:
// one that ends early sleeps to its slot, one that ends a little late takes its time from the
// next, and a loop that fell more than a frame behind (a stall, a moved window) starts afresh.
// Where vsync paces the display, frames end on their slot already and nothing is slept.
class FramePacer {
public:
    explicit FramePacer(double nowSeconds) : next_(nowSeconds) {}
    // After a frame that ended at nowSeconds: how long to sleep, in whole milliseconds (rounded
    // down, so a wake-up is never late; the schedule makes up the difference).
    int MillisecondsToSleep(double nowSeconds, int framesPerSecond);

private:
    double next_;
};

}  // namespace engine
