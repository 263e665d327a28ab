/*
 * Swings an object's scale between 1 and maxScale at constant speed, driven by unscaled time.
 * Update feeds Advance, which moves the scale only between PlayAnimation and StopAnimation.
 */
#include "Battle/Menu/Units/PulsingButtonAnimation.h"

#include "engine/core/Time.h"

void PulsingButtonAnimation::Update() {
    Advance(engine::Time::unscaledDeltaTime);
}

void PulsingButtonAnimation::Advance(float seconds) {
    if (!animationIsPlaying || timeToGrowToTheMaxScale <= 0) return;
    // Growing takes timeToGrowToTheMaxScale and shrinking takes as long: with 1.25 and 0.6 s, a
    // 0.06 s frame moves the scale by 0.025.
    const float step = seconds * (maxScale - 1) / timeToGrowToTheMaxScale;
    if (sizeIncreasing) {
        currentScale += step;
        // The direction turns after the limit is passed, so the scale may briefly overshoot it.
        if (currentScale > maxScale) sizeIncreasing = false;
    } else {
        currentScale -= step;
        if (currentScale < 1) sizeIncreasing = true;
    }
    if (engine::GameObject* g = transform1.get())
        g->transform().SetLocalScale({currentScale, currentScale, 1});
}

void PulsingButtonAnimation::PlayAnimation() {
    // Repeated calls do not restart a running pulse.
    if (animationIsPlaying) return;
    animationIsPlaying = true;
    currentScale = 1;
    sizeIncreasing = true;
}

void PulsingButtonAnimation::StopAnimation() {
    animationIsPlaying = false;
    currentScale = 1;
    sizeIncreasing = true;
    if (engine::GameObject* g = transform1.get()) g->transform().SetLocalScale({1, 1, 1});
}
