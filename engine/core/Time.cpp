/*
 * Holds the frame clock: Advance turns one real duration into scaled and unscaled steps and adds
 * them to the totals.
 */
#include "engine/core/Time.h"

namespace engine {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
double Time::time = 0;
double Time::realtimeSinceStartup = 0;
std::int64_t Time::frameCount = 0;
float Time::maximumDeltaTime = 1.f / 3.f;
float Time::fixedHeadlessStep = 1.f / 60.f;
float Time::timeScale_ = 1;

void Time::Advance(float realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    // With the default maximum, a 2 s stall moves both clocks by at most 1/3 s.
    if (realSeconds > maximumDeltaTime) realSeconds = maximumDeltaTime;
    unscaledDeltaTime = realSeconds;
    deltaTime = realSeconds * timeScale_;
    time += deltaTime;
    realtimeSinceStartup += realSeconds;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    time = realtimeSinceStartup = 0;
    frameCount = 0;
    timeScale_ = 1;
}

}  // namespace engine
