/*
 * Counts game time per frame and hides the object once the count passes the limit; being shown or
 * StartTimer starts the count again from zero.
 */
#include "Animations/DisableAfterTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void DisableAfterTimer::OnEnable() {
    timer = 0;
    timerIsWorking = true;
}

void DisableAfterTimer::StartTimer(float timeToStop1) {
    timeToStop = timeToStop1;
    timer = 0;
    timerIsWorking = true;
}

void DisableAfterTimer::Update() {
    if (!timerIsWorking) return;
    timer += engine::Time::deltaTime;
    if (timer > timeToStop) {
        timerIsWorking = false;
        timer = 0;
        gameObject()->SetActive(false);
    }
}
