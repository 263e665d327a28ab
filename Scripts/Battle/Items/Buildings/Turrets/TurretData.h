#pragma once
#include "Battle/Items/Buildings/BuildingData.h"
#include "Battle/Items/Buildings/Turrets/TurretState.h"

// The record of a free-standing turret building. Turrets on bases use their base's record instead.
struct TurretData : BuildingData {
    float rechargeTimer = 0;
    float enemyPingTimer = 0;
    float waitingTimer = 0;
    float range = 10;
    TurretState turretState = TurretState::WAITING;
};
