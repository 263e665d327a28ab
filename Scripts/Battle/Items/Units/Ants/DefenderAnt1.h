#pragma once
#include "Battle/Items/Units/Ants/DefenderAnt.h"

// The berserker: attacks anyone near its base but other berserkers, own units included, and gives up
// on a target that runs more than 15 from home.
class DefenderAnt1 : public DefenderAnt {
public:
    static constexpr float leashRadiusFromHome = 15.f;

    float timeToCheckItTargetUnitIsClose = 0;

    void Update() override;
    void CheckIfTargetUnitIsCloseIfTimer();
    int GetModifiedDamage() override;
    ObjectRef GetFighterEnemyUnitNearThisBase(ObjectRef base1) override;
};
