#pragma once
#include "engine/core/Component.h"

// Over page 2 when the map has no enemy: yes goes on to the resources page, no stays.
class NoEnemiesWarningPanel : public engine::Behaviour {
public:
    void ClickYesButton();
    void ClickNoButton();
};
