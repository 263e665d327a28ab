#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Grows an object to maxScale and back, over and over, in real time (it pulses while the game is paused).
class PulsingButtonAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> transform1;
    float currentScale = 1;
    bool sizeIncreasing = true;
    float timeToGrowToTheMaxScale = 0.6f;
    float maxScale = 1.25f;
    bool animationIsPlaying = false;

    void Update() override;
    void PlayAnimation();
    void StopAnimation();
    // One step of the pulse over this many real seconds.
    void Advance(float seconds);
};
