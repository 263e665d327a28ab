#pragma once
#include "engine/core/Component.h"

// One speed button of the top panel.
class GameSpeedButton : public engine::Behaviour {
public:
    int speed = 1;

    // Sets the chosen and the engine's speed to this button's, through the group's rules.
    void SpeedButtonPress();
};
