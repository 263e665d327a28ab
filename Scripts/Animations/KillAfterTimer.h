#pragma once
#include "engine/core/Component.h"

// Destroys its object seconds of game time after it starts.
class KillAfterTimer : public engine::Behaviour {
public:
    float seconds = 5;

    void Start() override;
};
