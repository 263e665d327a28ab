#pragma once
#include "Battle/Items/Units/Robots/MinerUnit.h"

// One more per delivery while its home base carries a turret.
class MinerRobot1 : public MinerUnit {
public:
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
    int GetBonusResourceForThisDelivery() override { return specialConditionForMutatedUnitIsActive ? 1 : 0; }
};
