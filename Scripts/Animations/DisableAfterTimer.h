#pragma once
#include "engine/core/Component.h"

// Hides its object timeToStop seconds of game time after it was last shown or restarted.
class DisableAfterTimer : public engine::Behaviour {
public:
    float timeToStop = 1;
    float timer = 0;
    bool timerIsWorking = false;

    void StartTimer(float timeToStop1);
    void Update() override;

protected:
    void OnEnable() override;
};
