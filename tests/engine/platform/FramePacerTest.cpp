#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/FramePacer.h"

using engine::FramePacer;

namespace {

// Frame ends in seconds from the start, at 50 frames a second (slots every 20 ms): the sleep
// after each.
TEST(FramePacer, SleepsToTheSlotKeepsTheScheduleAndRestartsAfterAStall) {
    FramePacer p(0.0);
    struct Step {
        double end;
        int sleepMs;
    } steps[] = {
        {0.005, 15},               // early: sleeps to the 20 ms slot
        {0.0255, 14},              // woke half a millisecond late: the next slot is still at 40 ms
        {0.0599, 0},               // less than a millisecond to go: no sleep, and no spinning either
        {0.0815, 0},               // 1.5 ms late: no sleep, and the slot at 100 ms is kept
        {0.085, 15},  {0.300, 0},  // a stall of 180 ms: no burst of catch-up frames ...
        {0.305, 15},               // ... but a fresh schedule from the stall's end
    };
    for (const Step& s : steps) EXPECT_EQ(p.MillisecondsToSleep(s.end, 50), s.sleepMs) << s.end;
}

TEST(FramePacer, AFrameRateOfZeroMeansSixty) {
    FramePacer p(1.0);
    EXPECT_EQ(p.MillisecondsToSleep(1.0, 0), 16);
}

}  // namespace
