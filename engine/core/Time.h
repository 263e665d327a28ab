#pragma once
#include <cstdint>

namespace engine {

// Game time is real time times the time scale; real time runs while the game is paused.
class Time {
public:
    static float deltaTime;          // this frame, game time
    static float unscaledDeltaTime;  // this frame, real time (capped)
    static double time;              // game time since start
    static double realtimeSinceStartup;
    static std::int64_t frameCount;
    static float maximumDeltaTime;   // one frame never counts for more than this
    static float fixedHeadlessStep;  // the step a headless run uses

    static float GetTimeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    // Starts a new frame of the given real duration.
    static void Advance(float realSeconds);
    static void Reset();

private:
    static float timeScale_;
};

}  // namespace engine
