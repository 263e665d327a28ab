#pragma once
#include "Battle/Items/Buildings/Turrets/Turret.h"

// No turret behaviour: its step and its hiding of the base number do nothing.
class SpikesTurret : public Turret {
public:
    void Update() override {}
    void HideBaseNumberAfterTurretCreation() override {}
};
